#include "qt/fit_to_screen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

namespace zv::qt {
namespace {

// The frame passes its close on to the window it holds, which ends the program.
class ScrollFrame : public QScrollArea {
  protected:
    void closeEvent(QCloseEvent* event) override {
        if (QWidget* held = widget()) {
            QCloseEvent passed;
            QCoreApplication::sendEvent(held, &passed);
        }
        event->accept();
    }
};

}  // namespace

FitToScreen::FitToScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    if (window->width() <= area.width() && window->height() <= area.height()) return;

    frame_ = std::make_unique<ScrollFrame>();
    frame_->setWindowTitle(window->windowTitle());
    frame_->setWindowIcon(window->windowIcon());
    frame_->setFrameShape(QFrame::NoFrame);
    frame_->setWidget(window);
    frame_->setGeometry(area);
    frame_->show();
    window->show();
}

FitToScreen::~FitToScreen() {
    // The window belongs to the screens, not to the frame.
    if (frame_) frame_->takeWidget();
}

}  // namespace zv::qt

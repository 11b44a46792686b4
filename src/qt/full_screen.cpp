#include "qt/full_screen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPalette>

namespace zv::qt {
namespace {

class BlackFrame : public QWidget {
  public:
    explicit BlackFrame(QWidget* held) : held_(held) {
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setAutoFillBackground(true);
        setWindowTitle(held->windowTitle());
        setWindowIcon(held->windowIcon());
        held->setParent(this);
    }

  protected:
    void resizeEvent(QResizeEvent*) override {
        held_->move((width() - held_->width()) / 2, (height() - held_->height()) / 2);
    }
    // The frame passes its close on to the window it holds, which ends the program.
    void closeEvent(QCloseEvent* event) override {
        QCloseEvent passed;
        QCoreApplication::sendEvent(held_, &passed);
        event->accept();
    }

  private:
    QWidget* held_;
};

}  // namespace

FullScreen::FullScreen(QWidget* window) : window_(window), flags_(window->windowFlags()) {}

FullScreen::~FullScreen() {
    // The window belongs to the screens, not to the frame.
    if (frame_) window_->setParent(nullptr, flags_);
}

void FullScreen::toggle() {
    if (frame_) {
        window_->setParent(nullptr, flags_);
        window_->move(place_);
        window_->show();
        frame_.reset();
        window_->activateWindow();
        window_->setFocus();
        return;
    }
    place_ = window_->pos();
    frame_ = std::make_unique<BlackFrame>(window_);
    window_->show();
    frame_->showFullScreen();
    frame_->activateWindow();
    window_->setFocus();
}

}  // namespace zv::qt

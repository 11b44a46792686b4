#include "qt/full_screen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPalette>
#include <QScreen>
#include <cmath>

#include "qt/running_scale.h"

namespace zv::qt {
namespace {

// Where to place a window in `free` units of space so that it starts on a
// whole screen pixel at `ratio` screen pixels a unit, as near the middle as
// that allows. Each game pixel is then drawn on the screen pixels whose presses
// reach it.
int on_whole_pixel(int free, qreal ratio) {
    int best = 0;
    for (int at = 0; at <= free; ++at) {
        const qreal pixels = at * ratio;
        if (std::abs(pixels - std::round(pixels)) < 0.01 &&
            std::abs(2 * at - free) < std::abs(2 * best - free))
            best = at;
    }
    return best;
}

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
        const qreal ratio = devicePixelRatioF();
        held_->move(on_whole_pixel(width() - held_->width(), ratio),
                    on_whole_pixel(height() - held_->height(), ratio));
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

FullScreen::FullScreen(QWidget* window, WindowScales scales)
    : window_(window), scales_(scales), flags_(window->windowFlags()) {}

FullScreen::~FullScreen() {
    // The window belongs to the screens, not to the frame.
    if (frame_) window_->setParent(nullptr, flags_);
}

void FullScreen::toggle() {
    // The scale changes before the window that shows the battle is made
    // again, so that it is made at the new scale.
    if (frame_) {
        window_->setParent(nullptr, flags_);
        set_running_scale(scales_.window, scales_.started);
        frame_.reset();
        window_->move(place_);
        window_->show();
        window_->activateWindow();
        window_->setFocus();
        return;
    }
    place_ = window_->pos();
    frame_ = std::make_unique<BlackFrame>(window_);
    set_running_scale(scales_.full_screen, scales_.started);
    window_->show();
    // Without a window manager the frame takes the screen's size at the new
    // scale from here, one unit more where the screen's pixels do not come to
    // whole units.
    frame_->setGeometry(window_->screen()->geometry().adjusted(0, 0, 1, 1));
    frame_->showFullScreen();
    frame_->activateWindow();
    window_->setFocus();
}

}  // namespace zv::qt

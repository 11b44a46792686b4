// Full screen: the battle window held in a black frame that covers the screen,
// centred in it, at the scale that fills the screen's height. Switching back
// gives the window its own frame, place and scale again.
#pragma once

#include <QWidget>
#include <memory>

namespace zv::qt {

// Screen pixels a game pixel: the scale the application started at, the
// battle window's in a window of its own, and the one that fills the screen.
struct WindowScales {
    double started = 1;
    double window = 1;
    double full_screen = 1;
};

class FullScreen {
  public:
    FullScreen(QWidget* window, WindowScales scales);
    ~FullScreen();
    FullScreen(const FullScreen&) = delete;
    FullScreen& operator=(const FullScreen&) = delete;

    void toggle();
    bool on() const { return frame_ != nullptr; }

  private:
    QWidget* window_;
    WindowScales scales_;
    Qt::WindowFlags flags_;
    QPoint place_;
    std::unique_ptr<QWidget> frame_;
};

}  // namespace zv::qt

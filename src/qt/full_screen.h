// Full screen: the battle window held in a black frame that covers the screen,
// centred in it. Switching back gives the window its own frame and place again.
#pragma once

#include <QWidget>
#include <memory>

namespace zv::qt {

class FullScreen {
  public:
    explicit FullScreen(QWidget* window);
    ~FullScreen();
    FullScreen(const FullScreen&) = delete;
    FullScreen& operator=(const FullScreen&) = delete;

    void toggle();
    bool on() const { return frame_ != nullptr; }

  private:
    QWidget* window_;
    Qt::WindowFlags flags_;
    QPoint place_;
    std::unique_ptr<QWidget> frame_;
};

}  // namespace zv::qt

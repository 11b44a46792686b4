// A window larger than the screen's free area stays within reach: where it
// fits it is left where it was placed; where it does not, it is shown inside a
// scrolling frame at the top-left of the free area, as large as that area.
#pragma once

#include <memory>

class QScrollArea;
class QWidget;

namespace zv::qt {

class FitToScreen {
  public:
    explicit FitToScreen(QWidget* window);
    ~FitToScreen();
    FitToScreen(const FitToScreen&) = delete;
    FitToScreen& operator=(const FitToScreen&) = delete;

    // Whether the window had to go into a scrolling frame.
    bool scrolling() const { return frame_ != nullptr; }

  private:
    std::unique_ptr<QScrollArea> frame_;
};

}  // namespace zv::qt

// A picture that acts as a button: its art, a tooltip, its own pointer and a
// click when the mouse is released over it. The second press of a double-click
// is a double-click, not a click: it acts once.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace zv::qt {

class PictureButton : public QWidget {
  public:
    PictureButton(const QPixmap& picture, QRect place, QWidget* parent);

    std::function<void()> on_click;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPixmap art_;
    // The art as drawn at `ratio_` screen pixels a game pixel.
    QPixmap picture_;
    qreal ratio_ = 0;
    bool double_press_ = false;
};

}  // namespace zv::qt

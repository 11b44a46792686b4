// A filled rectangle with an outline, both in colours the game may change.
#pragma once

#include <QColor>
#include <QWidget>

namespace zv::qt {

class ColourBox : public QWidget {
  public:
    ColourBox(QColor fill, QRect place, QWidget* parent);

    void set_colours(QColor fill, QColor border);
    QColor fill() const { return fill_; }
    QColor border() const { return border_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
    QColor border_;
};

}  // namespace zv::qt

/*
 * Fills the whole widget and outlines it one pixel inside its edge. It repaints only when a colour
 * really changes, and lets mouse events pass to the widgets beneath.
 */
#include "qt/colour_box.h"

#include <QPainter>

namespace zv::qt {

ColourBox::ColourBox(QColor fill, QRect place, QWidget* parent)
    : QWidget(parent), fill_(fill), border_(fill) {
    setGeometry(place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ColourBox::set_colours(QColor fill, QColor border) {
    if (fill == fill_ && border == border_) return;
    fill_ = fill;
    border_ = border;
    update();
}

void ColourBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(border_);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace zv::qt

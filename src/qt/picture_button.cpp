/*
 * Paints its art scaled sharply for the screen and calls on_click when a single click ends over
 * it.
 */
#include "qt/picture_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/sharp_image.h"

namespace zv::qt {

PictureButton::PictureButton(const QPixmap& picture, QRect place, QWidget* parent)
    : QWidget(parent), art_(picture) {
    setGeometry(place);
}

void PictureButton::paintEvent(QPaintEvent*) {
    // The scale may change while the game runs (full screen).
    if (ratio_ != devicePixelRatioF()) {
        ratio_ = devicePixelRatioF();
        picture_ = sharp_pixmap(art_, ratio_);
    }
    QPainter(this).drawPixmap(0, 0, picture_);
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent*) {
    double_press_ = true;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool ends_double_click = double_press_;
    double_press_ = false;
    // The release that ends a double-click is swallowed, and a release outside the widget is no
    // click.
    if (ends_double_click) return;
    if (on_click && rect().contains(event->position().toPoint())) on_click();
}

}  // namespace zv::qt

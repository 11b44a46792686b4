/*
 * Shows an Image in a widget, optionally inside a 1-pixel black border. show_changes compares the
 * image with the copy last shown and asks Qt to repaint only the changed bands. paintEvent then
 * draws just the requested part through a no-copy view of the pixels. BoardView adds three things:
 * a callback after each paint, and press and move callbacks that receive game-pixel coordinates.
 */
#include "platform/qt/surface_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/changed_bands.h"
#include "platform/qt/sheet_loader.h"

namespace zv::qt {

SurfaceView::SurfaceView(const Image& image, bool border, QWidget* parent)
    : QWidget(parent), image_(image), shown_(image), inset_(border ? 1 : 0) {
    // The border adds one pixel on every side, so a 481 x 576 image with a border makes a 483 x
    // 578 widget.
    setFixedSize(image.width + 2 * inset_, image.height + 2 * inset_);
    // Every paint covers the whole dirty area (border plus image), so Qt can skip erasing the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::show_changes() {
    // The bands come back in image coordinates and are shifted past the border into widget
    // coordinates.
    for (const QRect& r : take_changed_bands(image_, shown_)) update(r.translated(inset_, inset_));
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (inset_) {
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    // The dirty rectangle is moved into image coordinates and cut to the image. A repaint of the
    // border alone then takes no pixels from outside the image.
    const QRect part =
        event->rect().translated(-inset_, -inset_) & QRect(0, 0, image_.width, image_.height);
    painter.drawImage(part.topLeft() + QPoint(inset_, inset_), view_of(image_), part);
}

BoardView::BoardView(const Image& image, QWidget* parent) : SurfaceView(image, false, parent) {
    // With tracking on, move events arrive even when no button is held.
    setMouseTracking(true);
}

void BoardView::paintEvent(QPaintEvent* event) {
    SurfaceView::paintEvent(event);
    // The callback runs after the frame is painted, so it sees the picture that is now on screen.
    if (on_painted) on_painted();
}

// On a scaled window a screen pixel is a fraction of a game pixel: the game
// hears of the game pixel that holds it.
void BoardView::mousePressEvent(QMouseEvent* event) {
    const QPointF p = pointer_.game_pixel(*this, *event);
    if (on_press) on_press(p.x(), p.y());
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = pointer_.game_pixel(*this, *event);
    if (on_move) on_move(p.x(), p.y());
}

}  // namespace zv::qt

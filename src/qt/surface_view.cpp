#include "qt/surface_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/changed_bands.h"
#include "qt/sheet_loader.h"

namespace zv::qt {

SurfaceView::SurfaceView(const RasterPlatform& raster, Surface surface, bool border,
                         QWidget* parent)
    : QWidget(parent), raster_(raster), surface_(surface), shown_(image()), inset_(border ? 1 : 0) {
    setFixedSize(shown_.width + 2 * inset_, shown_.height + 2 * inset_);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::show_changes() {
    for (const QRect& r : take_changed_bands(image(), shown_)) update(r.translated(inset_, inset_));
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (inset_) {
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    const Image& now = image();
    const QRect part =
        event->rect().translated(-inset_, -inset_) & QRect(0, 0, now.width, now.height);
    painter.drawImage(part.topLeft() + QPoint(inset_, inset_), view_of(now), part);
}

BoardView::BoardView(const RasterPlatform& raster, QWidget* parent)
    : SurfaceView(raster, Surface::P, false, parent) {
    setMouseTracking(true);
}

void BoardView::paintEvent(QPaintEvent* event) {
    SurfaceView::paintEvent(event);
    if (on_painted) on_painted();
}

// On a scaled window a screen pixel is a fraction of a game pixel: the game
// hears of the game pixel that holds it.
void BoardView::mousePressEvent(QMouseEvent* event) {
    const QPointF p = pointer_.game_pixel(*this, *event);
    if (on_press) on_press(p.x(), p.y(), event->button() == Qt::RightButton);
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = pointer_.game_pixel(*this, *event);
    if (on_move) on_move(p.x(), p.y());
}

}  // namespace zv::qt

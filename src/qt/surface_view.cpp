#include "qt/surface_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/raster/changed_parts.h"
#include "qt/sharp_image.h"
#include "qt/sheet_loader.h"

namespace zv::qt {

SurfaceView::SurfaceView(const RasterPlatform& raster, Surface surface, bool border,
                         QWidget* parent)
    : QWidget(parent), raster_(raster), surface_(surface), shown_(image()), inset_(border ? 1 : 0) {
    setFixedSize(shown_.width + 2 * inset_, shown_.height + 2 * inset_);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::show_changes() {
    const std::vector<Rect> drawn = raster_.take_drawn(surface_);
    for (const Rect& r : take_changes(image(), shown_, drawn))
        update(QRect(r.x, r.y, r.w, r.h).translated(inset_, inset_));
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (inset_) {
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    const Image& now = image();
    const QImage picture = view_of(now);
    const QRect whole(0, 0, now.width, now.height);
    // Each changed part on its own: the box around parts far apart would copy
    // much of the picture that did not change.
    for (const QRect& asked : event->region()) {
        QRect part = asked.translated(-inset_, -inset_) & whole;
        if (part.isEmpty()) continue;
        // Between whole scales a part that starts on a screen pixel is reduced
        // alike wherever it lies: the repainted pieces meet without a seam.
        if (between_whole_scales(devicePixelRatioF())) part = on_whole_runs(part, whole);
        draw_sharp(painter, part.topLeft() + QPoint(inset_, inset_), picture, part);
    }
}

BoardView::BoardView(const RasterPlatform& raster, QWidget* parent)
    : SurfaceView(raster, Surface::P, false, parent) {
    setMouseTracking(true);
}

namespace {

// A cell's square on the board, as a press converts pixels to cells.
QRect cell_square(QPoint cell) {
    return {32 * (cell.x() - 1), 32 * (cell.y() - 1), 32, 32};
}

}  // namespace

void BoardView::set_cursor(std::optional<QPoint> cell) {
    if (cell == cursor_) return;
    if (cursor_) update(cell_square(*cursor_));
    cursor_ = cell;
    if (cursor_) update(cell_square(*cursor_));
}

void BoardView::paintEvent(QPaintEvent* event) {
    SurfaceView::paintEvent(event);
    if (cursor_) {
        // White inside black: plain on every floor, light or dark.
        QPainter painter(this);
        const QRect square = cell_square(*cursor_);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(square.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(square.adjusted(2, 2, -2, -2));
    }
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

// Pixel art on a scaled screen. At a whole scale each game pixel is an exact
// block of screen pixels. At a scale between two whole ones the picture is
// first enlarged to the next whole scale, each pixel a block, and then reduced
// smoothly to the screen: an edge between two game pixels is blended over at
// most one screen pixel, and no game pixel is wider than its neighbour by more
// than that one pixel.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace zv::qt {

// Whether `ratio` screen pixels a game pixel needs the smooth reduction.
bool between_whole_scales(qreal ratio);

// Draws `part` of `image` with its top-left at `at`, as sharp as the painter's
// screen allows.
void draw_sharp(QPainter& painter, QPoint at, const QImage& image, QRect part);

// A picture ready to draw sharp, as a plain copy, at `ratio` screen pixels a game pixel.
QImage sharp_picture(const QImage& picture, qreal ratio);
QPixmap sharp_pixmap(const QPixmap& picture, qreal ratio);

// Game pixels in a run whose screen size is whole at every scale step: a
// repainted part grown to multiples of it starts and ends on screen pixels.
inline constexpr int kWholeRun = 4;

// `rect` grown outward to multiples of kWholeRun, within `bounds`.
QRect on_whole_runs(QRect rect, QRect bounds);
// `rect` shrunk inward to multiples of kWholeRun.
QRect within_whole_runs(QRect rect);

}  // namespace zv::qt

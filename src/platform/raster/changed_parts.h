// Which parts of a picture changed since it was last shown, looked for only
// where it was drawn on.
#pragma once

#include <vector>

#include "platform/platform.h"
#include "platform/raster/image.h"

namespace zv {

// Compares `now` with `shown` (same size) within each of the `drawn`
// rectangles (inside the picture, none overlapping another), copies the
// changed rows into `shown` and returns, for each rectangle where a pixel
// changed, the box around its changed pixels.
std::vector<Rect> take_changes(const Image& now, Image& shown, const std::vector<Rect>& drawn);

}  // namespace zv

// Which parts of a picture changed since it was last shown: at most one
// rectangle per band of rows, around the band's changed pixels.
#pragma once

#include <vector>

#include "platform/platform.h"
#include "platform/raster/image.h"

namespace zv {

inline constexpr int kBandRows = 32;

// Compares `now` with `shown` (same size) band by band, copies the changed
// rows into `shown` and returns the changed rectangles, top band first.
std::vector<Rect> take_changed_bands(const Image& now, Image& shown);

}  // namespace zv

// Which parts of a picture changed since it was last shown: at most one
// rectangle per band of rows, around the band's changed pixels.
#pragma once

#include <QRect>
#include <vector>

#include "platform/raster/image.h"

namespace zv::qt {

inline constexpr int kBandRows = 32;

// Compares `now` with `shown` (same size) band by band, copies the changed
// rows into `shown` and returns the changed rectangles, top band first.
std::vector<QRect> take_changed_bands(const Image& now, Image& shown);

}  // namespace zv::qt

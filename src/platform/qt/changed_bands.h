// Which parts of a picture changed since it was last shown: at most one
// rectangle per band of rows, around the band's changed stretches of pixels.
#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

#include "platform/raster/image.h"

namespace zv::qt {

inline constexpr int kBandRows = 32;
inline constexpr int kStretchPixels = 32;

// What was last handed to the window system of a picture, kept as one 64-bit
// digest per stretch of kStretchPixels pixels of each row instead of the
// pixels themselves. Two stretches that differ only within one pair of
// neighbouring pixels always have different digests; other differences go
// unseen with odds of about one in 2^64.
class ShownPicture {
  public:
    explicit ShownPicture(const Image& shown);

    // Compares `now` (the same size) with the shown picture band by band,
    // takes it as the shown picture and returns the changed rectangles, top
    // band first: each spans the band's changed rows and stretches.
    std::vector<QRect> take_changed_bands(const Image& now);

  private:
    int width_;
    int height_;
    int stretches_;  // per row
    std::vector<uint64_t> digests_;
};

}  // namespace zv::qt

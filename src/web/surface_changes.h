// What the page has to repaint of a surface since it last took it: the
// changed parts as rectangles, and their pixels
// as RGBA bytes, rectangle after rectangle, each row after row.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "platform/raster/image.h"

namespace zv::web {

class SurfaceChanges {
  public:
    // Compares `now` with the picture taken last, within the parts `drawn` on
    // since (see RasterPlatform::take_drawn), and takes the changes; the first
    // picture, or one of another size, is taken whole.
    void take(const Image& now, const std::vector<Rect>& drawn);

    const std::vector<Rect>& rects() const { return rects_; }
    const std::vector<uint8_t>& rgba() const { return rgba_; }

  private:
    void add(const Image& now, Rect r);

    Image shown_;
    std::vector<Rect> rects_;
    std::vector<uint8_t> rgba_;
};

}  // namespace zv::web

/*
 * Holds the last picture the page was sent and, on each take, lists the rectangles to repaint with
 * their pixels. take clears both lists, then add appends each rectangle and its pixels, one row
 * after another.
 */
#include "web/surface_changes.h"

#include "platform/raster/changed_parts.h"

namespace zv::web {

void SurfaceChanges::take(const Image& now, const std::vector<Rect>& drawn) {
    rects_.clear();
    rgba_.clear();
    // A picture of another size cannot be compared, so it replaces the kept one and goes out
    // whole.
    if (shown_.width != now.width || shown_.height != now.height) {
        shown_ = now;
        add(now, {0, 0, now.width, now.height});
        return;
    }
    for (const Rect& r : take_changes(now, shown_, drawn)) add(now, r);
}

void SurfaceChanges::add(const Image& now, Rect r) {
    rects_.push_back(r);
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            // Red sits in bits 16–23, green in 8–15 and blue in 0–7, and alpha is always 255. For
            // example 0xFF8000 becomes 255, 128, 0, 255.
            const uint32_t p = now.at(x, y);
            rgba_.insert(rgba_.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                       static_cast<uint8_t>(p), 255});
        }
}

}  // namespace zv::web

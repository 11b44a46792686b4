#include "web/surface_changes.h"

#include <algorithm>
#include <cstring>

namespace zv::web {

void SurfaceChanges::take(const Image& now) {
    rects_.clear();
    rgba_.clear();
    if (shown_.width != now.width || shown_.height != now.height) {
        shown_ = now;
        add(now, {0, 0, now.width, now.height});
        return;
    }
    for (int top = 0; top < now.height; top += kBandRows) {
        const int bottom = std::min(top + kBandRows, now.height);
        int left = now.width, right = -1, first = -1, last = -1;
        for (int y = top; y < bottom; ++y) {
            const uint32_t* a = now.row(y);
            const uint32_t* b = shown_.row(y);
            int x0 = 0;
            while (x0 < now.width && a[x0] == b[x0]) ++x0;
            if (x0 == now.width) continue;
            int x1 = now.width - 1;
            while (a[x1] == b[x1]) --x1;
            left = std::min(left, x0);
            right = std::max(right, x1);
            if (first < 0) first = y;
            last = y;
        }
        if (first < 0) continue;
        for (int y = first; y <= last; ++y)
            std::memcpy(shown_.row(y), now.row(y), sizeof(uint32_t) * now.width);
        add(now, {left, first, right - left + 1, last - first + 1});
    }
}

void SurfaceChanges::add(const Image& now, Rect r) {
    rects_.push_back(r);
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const uint32_t p = now.at(x, y);
            rgba_.insert(rgba_.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                       static_cast<uint8_t>(p), 255});
        }
}

}  // namespace zv::web

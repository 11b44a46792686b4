/*
 * Does the same comparison as the band search, but only inside each rectangle that was drawn on.
 * Column offsets inside a rectangle are converted to picture columns, and each rectangle yields at
 * most one box, around its differing spans. The changed rows are copied into `shown` as they are
 * found.
 */
#include "platform/raster/changed_parts.h"

#include <algorithm>
#include <cstring>

namespace zv {

std::vector<Rect> take_changes(const Image& now, Image& shown, const std::vector<Rect>& drawn) {
    std::vector<Rect> out;
    for (const Rect& part : drawn) {
        const size_t bytes = sizeof(uint32_t) * static_cast<size_t>(part.w);
        // Starting `left` at the rectangle's right edge and `right` at -1 lets the first changed
        // row set both through min and max.
        int left = part.x + part.w, right = -1, first = -1, last = -1;
        for (int y = part.y; y < part.y + part.h; ++y) {
            const uint32_t* a = now.row(y) + part.x;
            uint32_t* b = shown.row(y) + part.x;
            if (std::memcmp(a, b, bytes) == 0) continue;
            int x0 = 0;
            while (a[x0] == b[x0]) ++x0;
            int x1 = part.w - 1;
            while (a[x1] == b[x1]) --x1;
            // x0 and x1 count from the rectangle's left edge; adding part.x turns them into
            // picture columns.
            left = std::min(left, part.x + x0);
            right = std::max(right, part.x + x1);
            if (first < 0) first = y;
            last = y;
            std::memcpy(b, a, bytes);
        }
        // Rectangles with no changed pixel add nothing, so the result can be shorter than `drawn`.
        if (first >= 0) out.push_back({left, first, right - left + 1, last - first + 1});
    }
    return out;
}

}  // namespace zv

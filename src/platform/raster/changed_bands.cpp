/*
 * Finds what changed between the current picture and the last shown copy, one band of kBandRows
 * rows at a time. Equal rows are skipped with memcmp, and each differing row is narrowed from both
 * ends to its changed columns. The band's box grows to hold every such span, and each differing
 * row is copied into `shown` so the next call starts from the current picture.
 */
#include "platform/raster/changed_bands.h"

#include <algorithm>
#include <cstring>

namespace zv {

std::vector<Rect> take_changed_bands(const Image& now, Image& shown) {
    std::vector<Rect> out;
    const size_t row_bytes = sizeof(uint32_t) * static_cast<size_t>(now.width);
    for (int top = 0; top < now.height; top += kBandRows) {
        const int bottom = std::min(top + kBandRows, now.height);
        int left = now.width, right = -1, first = -1, last = -1;
        for (int y = top; y < bottom; ++y) {
            const uint32_t* a = now.row(y);
            uint32_t* b = shown.row(y);
            if (std::memcmp(a, b, row_bytes) == 0) continue;
            // memcmp has already found a difference, so both scans stop inside the row.
            int x0 = 0;
            while (a[x0] == b[x0]) ++x0;
            int x1 = now.width - 1;
            while (a[x1] == b[x1]) --x1;
            left = std::min(left, x0);
            right = std::max(right, x1);
            if (first < 0) first = y;
            last = y;
            std::memcpy(b, a, row_bytes);
        }
        // For example, if row 40 differs in columns 10..20 and row 45 in columns 5..12, band
        // 32..63 gives {5, 40, 16, 6}.
        if (first >= 0) out.push_back({left, first, right - left + 1, last - first + 1});
    }
    return out;
}

}  // namespace zv

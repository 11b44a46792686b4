/*
 * Supports redrawing only the parts of a frame that changed. bounds gives the area a recorded
 * drawing can write to, and overlap tests two rectangles. TileMask keeps one 32-bit word per row
 * of 32-pixel tiles, marks rectangles into it and reads the marked tiles back as horizontal runs.
 * mark_differences removes the drawings both lists share at their start and end, then marks the
 * bounds of what remains. The platform clears and redraws the runs of that mask.
 */
#include "platform/raster/draw_list.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace zv {
namespace {

constexpr int kTileShift = 5;
constexpr int kTile = 1 << kTileShift;

// A line or box keeps its two end points in dst as (x, y) and (w, h). Points (5, 2) and (1, 8)
// give the inclusive box {1, 2, 5, 7}.
Rect between(Rect r) {
    const int x0 = std::min(r.x, r.w), x1 = std::max(r.x, r.w);
    const int y0 = std::min(r.y, r.h), y1 = std::max(r.y, r.h);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

Rect bounds(const DrawOp& op) {
    switch (op.kind) {
        case DrawOp::Kind::alpha_blend:
            // A blend is not scaled: it covers only the smaller of the two sizes on each axis, the
            // same span draw_blend uses.
            return {op.dst.x, op.dst.y, std::min(op.dst.w, op.from.w),
                    std::min(op.dst.h, op.from.h)};
        case DrawOp::Kind::line:
        case DrawOp::Kind::box:
            return between(op.dst);
        default:
            return op.dst;
    }
}

bool overlap(Rect a, Rect b) {
    // A rectangle with zero or negative size shares no pixel with anything.
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
           a.y < b.y + b.h && b.y < a.y + a.h;
}

TileMask::TileMask(int width, int height)
    : width_(width),
      height_(height),
      columns_((width + kTile - 1) / kTile),
      rows_((height + kTile - 1) / kTile),
      bits_(static_cast<size_t>(rows_), 0) {
    // A row of tiles must fit in one word. The 481-pixel board needs 16 columns.
    assert(columns_ <= 32);
}

void TileMask::mark(Rect r) {
    const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.w, width_);
    const int y0 = std::max(r.y, 0), y1 = std::min(r.y + r.h, height_);
    // A rectangle wholly outside the surface marks nothing.
    if (x0 >= x1 || y0 >= y1) return;
    const int c0 = x0 >> kTileShift, c1 = (x1 - 1) >> kTileShift;
    // The shift is done in 64 bits so that c1 = 31 is defined. For x from 40 to 99, c0 = 1 and c1
    // = 3, so row_bits = 0b1110.
    const uint32_t row_bits =
        static_cast<uint32_t>((uint64_t{1} << (c1 + 1)) - (uint64_t{1} << c0));
    for (int t = y0 >> kTileShift; t <= (y1 - 1) >> kTileShift; ++t)
        bits_[static_cast<size_t>(t)] |= row_bits;
}

void TileMask::mark_all() {
    mark({0, 0, width_, height_});
}

void TileMask::clear() {
    std::fill(bits_.begin(), bits_.end(), 0u);
}

int TileMask::marked() const {
    int n = 0;
    for (uint32_t b : bits_) n += std::popcount(b);
    return n;
}

std::vector<Rect> TileMask::runs() const {
    std::vector<Rect> out;
    for (int t = 0; t < rows_; ++t) {
        uint32_t b = bits_[static_cast<size_t>(t)];
        while (b != 0) {
            // For b = 0b1110110 the first run is tiles 1..2 (first 1, length 2). Once those bits
            // are cleared, the next run is tiles 4..6.
            const int first = std::countr_zero(b);
            const int length = std::countr_one(b >> first);
            b &= ~static_cast<uint32_t>(((uint64_t{1} << length) - 1) << first);
            const int x = first * kTile, y = t * kTile;
            // Runs are cut to the surface. On the 481-pixel board, tile 15 spans columns 480..511,
            // so a run ending there stops at width 481.
            out.push_back({x, y, std::min((first + length) * kTile, width_) - x,
                           std::min(y + kTile, height_) - y});
        }
    }
    return out;
}

void mark_differences(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now,
                      TileMask& mask) {
    // The drawings both lists open with, and those both close with.
    const size_t shorter = std::min(before.size(), now.size());
    // head counts the leading drawings that are equal in both lists.
    size_t head = 0;
    while (head < shorter && before[head] == now[head]) ++head;
    size_t tail = 0;
    // Bounding tail by shorter - head keeps the shared start and end from overlapping. For [A, B,
    // C] against [A, C], head = 1 and tail = 1, which leaves only B.
    while (tail < shorter - head && before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const size_t before_end = before.size() - tail, now_end = now.size() - tail;
    // When the middles are the same length, the drawings are compared pairwise. A differing pair
    // marks both its old area, which must be undone, and its new one.
    if (before_end - head == now_end - head) {
        // As many drawings between: each pair that differs, at its two places.
        for (size_t i = head; i < now_end; ++i)
            if (!(before[i] == now[i])) {
                mask.mark(bounds(before[i]));
                mask.mark(bounds(now[i]));
            }
        return;
    }
    // When the lengths differ, the drawings cannot be paired, so every middle drawing of both
    // lists is marked.
    for (size_t i = head; i < before_end; ++i) mask.mark(bounds(before[i]));
    for (size_t i = head; i < now_end; ++i) mask.mark(bounds(now[i]));
}

}  // namespace zv

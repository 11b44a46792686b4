/*
 * Delays clearing a surface, tracked per 32-pixel column of the surface. marks_ holds, for each
 * column in turn, words_ 64-bit words with one bit per row that still waits to turn black.
 * mark_all sets every bit. before_write calls touch, which clears the bits in the area about to be
 * drawn and blacks out those rows except in columns the drawing covers whole. settle fills
 * whatever bits remain, so it must run before the pixels are read.
 */
#include "platform/raster/pending_clear.h"

#include <algorithm>
#include <bit>

namespace zv {
namespace {

constexpr int kBlockShift = 5;
constexpr int kBlock = 1 << kBlockShift;
constexpr uint64_t kAll = ~uint64_t{0};

// The bits first..last of a word (0 <= first <= last <= 63).
uint64_t bits(int first, int last) {
    // For example, bits(3, 5) = 0b111000.
    return (kAll >> (63 - last)) & (kAll << first);
}

}  // namespace

PendingClear::PendingClear(const Image& surface)
    : blocks_((surface.width + kBlock - 1) / kBlock),
      words_((surface.height + 63) / 64),
      marks_(static_cast<size_t>(blocks_) * static_cast<size_t>(words_), 0) {}

void PendingClear::mark_all() {
    std::fill(marks_.begin(), marks_.end(), kAll);
    waiting_ = true;
}

void PendingClear::touch(Image& img, int x0, int x1, int y0, int y1, bool covers) {
    const int b0 = x0 >> kBlockShift, b1 = (x1 - 1) >> kBlockShift;
    // The columns lying whole inside [x0, x1); the last one may be narrower.
    int whole0 = b1 + 1, whole1 = b1;
    if (covers) {
        // The whole columns start at x0 rounded up to a column edge. They end at the column before
        // x1, or at the last column when x1 reaches the surface edge, since that narrower column
        // is then fully written. With x0 = 10 and x1 = 100 on the board, columns 1..2 are skipped
        // and columns 0 and 3 are filled.
        whole0 = (x0 + kBlock - 1) >> kBlockShift;
        whole1 = x1 == img.width ? b1 : (x1 >> kBlockShift) - 1;
    }
    // y1 is inclusive, so rows 60..70 span words 0 and 1.
    const int w0 = y0 >> 6, w1 = y1 >> 6;
    for (int b = b0; b <= b1; ++b) {
        uint64_t* column = &marks_[static_cast<size_t>(b) * static_cast<size_t>(words_)];
        for (int w = w0; w <= w1; ++w) {
            // Only the end words are trimmed; every word in between takes all 64 rows.
            const uint64_t rows = column[w] & bits(w == w0 ? y0 & 63 : 0, w == w1 ? y1 & 63 : 63);
            if (rows == 0) continue;
            // The bits are cleared in skipped columns too, because the drawing writes those rows
            // and nothing should black them out later.
            column[w] &= ~rows;
            if (b < whole0 || b > whole1) fill(img, b, w, rows);
        }
    }
}

void PendingClear::fill(Image& img, int block, int word, uint64_t rows) {
    const int x = block << kBlockShift;
    const int end = std::min(x + kBlock, img.width);
    while (rows != 0) {
        const int y = 64 * word + std::countr_zero(rows);
        rows &= rows - 1;
        // mark_all also sets rows past the height in the last word; these are dropped here.
        if (y < img.height) std::fill(img.row(y) + x, img.row(y) + end, kOpaque);
    }
}

void PendingClear::settle(Image& img) {
    // waiting_ stays set after touch, so settle scans every word until the next full fill.
    if (!waiting_) return;
    for (int b = 0; b < blocks_; ++b)
        for (int w = 0; w < words_; ++w) {
            uint64_t& rows = marks_[static_cast<size_t>(b) * static_cast<size_t>(words_) + w];
            fill(img, b, w, rows);
            rows = 0;
        }
    waiting_ = false;
}

}  // namespace zv

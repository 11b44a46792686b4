// A clear that waits: clearing a surface writes nothing at once. The surface is
// cut into columns of 32 pixels, and each row of each column turns black only
// when a drawing first touches it, or never when the drawing writes every
// pixel of it anyway. The board is cleared on every frame and then almost
// wholly covered by its tiles, so most of that clearing need not happen.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/image.h"

namespace zv {

class PendingClear {
  public:
    // Sizes the marks for a surface; nothing waits.
    explicit PendingClear(const Image& surface = Image());

    // Every pixel of the surface now waits to turn black.
    void mark_all();

    // Call before a drawing writes within columns [x0, x1) and rows [y0, y1]
    // (all inside the surface): whatever waits there is cleared first, except
    // in the 32-pixel columns that the drawing `covers` whole on every row.
    void before_write(Image& img, int x0, int x1, int y0, int y1, bool covers) {
        if (waiting_ && x0 < x1 && y0 <= y1) touch(img, x0, x1, y0, y1, covers);
    }

    // Clears whatever still waits.
    void settle(Image& img);

  private:
    void touch(Image& img, int x0, int x1, int y0, int y1, bool covers);
    // Clears the rows of one 32-pixel column marked in one word of its marks.
    static void fill(Image& img, int block, int word, uint64_t rows);

    int blocks_ = 0, words_ = 0;
    std::vector<uint64_t> marks_;  // per column, one bit per row: it waits
    bool waiting_ = false;
};

}  // namespace zv

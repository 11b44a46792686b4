// A surface's drawings kept as a list, so that a frame can be compared with
// the one before it: only where the two lists differ need the pixels be drawn
// again. Each drawing sets a pixel from that pixel and the drawing alone, so a
// pixel that no differing drawing touches ends the frame as it was.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace zv {

struct DrawOp {
    enum class Kind : uint8_t { bit_blt, transparent_blt, alpha_blend, line, box };
    Kind kind = Kind::bit_blt;
    SheetId sheet{};
    uint8_t alpha = 0;
    // The key of a transparent copy, the colour of a line or a box.
    Rgb colour;
    // Where a copy goes; a line or a box runs from (x, y) to (w, h).
    Rect dst;
    // What a copy takes (a bit_blt's corner is its x and y).
    Rect from;
    friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

// The rectangle a drawing may write within, before it meets the surface's edges.
Rect bounds(const DrawOp& op);

// Whether two rectangles share a pixel.
bool overlap(Rect a, Rect b);

// A surface cut into 32 x 32 tiles, some of them marked.
class TileMask {
  public:
    explicit TileMask(int width = 0, int height = 0);

    // Marks every tile that `r` touches (within the surface).
    void mark(Rect r);
    void mark_all();
    void clear();
    int marked() const;
    int tiles() const { return columns_ * rows_; }
    // The marked tiles as rectangles, each a run of tiles along a row, cut to
    // the surface's edges, top row first.
    std::vector<Rect> runs() const;

  private:
    int width_, height_, columns_, rows_;
    std::vector<uint32_t> bits_;  // one word per row of tiles
};

// Marks where the pixels drawn by list `now` may differ from those drawn by
// list `before` (both from a cleared surface): around every drawing of one
// that the other does not make at the same place in its order.
void mark_differences(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now,
                      TileMask& mask);

}  // namespace zv

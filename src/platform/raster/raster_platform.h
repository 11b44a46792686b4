// The drawing operations done in memory, exactly and the same everywhere: the
// game, the scenario runner and the tests all draw through this.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "platform/raster/draw_list.h"
#include "platform/raster/image.h"
#include "platform/raster/pending_clear.h"

namespace zv {

// How the board's frames reach its pixels. The board is cleared and drawn
// whole on every frame: by default its drawings are kept as a list, and when
// the board is read only the parts where the list differs from the last one
// are drawn again; `whole` draws every frame in full (the two give the same
// pixels).
enum class BoardRedraw : uint8_t { changed_parts, whole };

class RasterPlatform : public Platform {
  public:
    explicit RasterPlatform(BoardRedraw redraw = BoardRedraw::changed_parts);

    // Gives a sheet its picture; pixels of the sheet's colour key become transparent.
    void set_sheet(SheetId id, const Image& picture);

    // A surface's picture as drawn so far (whatever waits is drawn first, so
    // hold on to the picture only until the next drawing).
    const Image& surface(Surface s) const;
    const Image& sheet(SheetId id) const { return sheets_[static_cast<int>(id)]; }

    // The parts of a surface drawn on since the last call, in 32 x 32 tiles
    // (a change of pixels lies within them; an unchanged pixel may too): what
    // the surface's one viewer has to show again.
    std::vector<Rect> take_drawn(Surface s) const;

    void clear(Surface s) override;
    void bit_blt(Surface s, Rect dst, SheetId src, Point from) override;
    void transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) override;
    void alpha_blend(Surface s, Rect dst, SheetId src, Rect from, uint8_t alpha) override;
    void line(Surface s, Point a, Point b, Rgb colour) override;
    void box(Surface s, Point a, Point b, Rgb colour) override;

  private:
    // One surface: its pixels, its waiting clear, the tiles drawn on since the
    // viewer last took them and, for the board, its lists of drawings.
    struct Canvas {
        Image pixels;
        PendingClear pending;
        TileMask drawn;
        bool listed = false;
        std::vector<DrawOp> now;    // since the last clear
        std::vector<DrawOp> shown;  // what the pixels show, while `settled` < 0
        int settled = 0;            // how many of `now` the pixels show, or -1
        TileMask changed;           // scratch: where the lists differ
        std::vector<Rect> reach;    // scratch: the bounds of each of `now`
    };

    Canvas& canvas(Surface s) const { return canvases_[static_cast<int>(s)]; }
    void add(Surface s, const DrawOp& op);
    // Brings a surface's pixels up to its drawings.
    void settle(Canvas& c) const;
    // Draws again the parts of a listed surface where its lists differ.
    void redraw_changes(Canvas& c) const;
    // Draws `op` within `clip` (a rectangle inside the surface).
    void draw(Canvas& c, const DrawOp& op, Rect clip) const;
    void draw_copy(Canvas& c, const DrawOp& op, Rect clip) const;
    void draw_keyed(Canvas& c, const DrawOp& op, Rect clip) const;
    void draw_blend(Canvas& c, const DrawOp& op, Rect clip) const;
    void draw_line(Canvas& c, const DrawOp& op, Rect clip) const;
    void draw_box(Canvas& c, const DrawOp& op, Rect clip) const;

    BoardRedraw redraw_;
    // Mutable: reading a surface draws what waits on it.
    mutable std::array<Canvas, kSurfaceCount> canvases_;
    std::array<Image, kSheetCount> sheets_;
    // Whether a sheet has no transparent (key) pixel, so that its rows copy as they are.
    std::array<bool, kSheetCount> opaque_{};
    // The colour of a sheet that is one opaque colour throughout, so that a
    // blend needs no source reads.
    std::array<std::optional<uint32_t>, kSheetCount> solid_{};
};

}  // namespace zv

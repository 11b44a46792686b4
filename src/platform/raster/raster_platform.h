// The drawing operations done in memory, exactly and the same everywhere: the
// game, the scenario runner and the tests all draw through this.
#pragma once

#include <array>
#include <optional>

#include "platform/platform.h"
#include "platform/raster/image.h"
#include "platform/raster/pending_clear.h"

namespace zv {

class RasterPlatform : public Platform {
  public:
    RasterPlatform();

    // Gives a sheet its picture; pixels of the sheet's colour key become transparent.
    void set_sheet(SheetId id, const Image& picture);

    // A surface's picture as drawn so far (any clear still waiting is done
    // first, so hold on to the picture only until the next drawing).
    const Image& surface(Surface s) const {
        const auto i = static_cast<int>(s);
        pending_[i].settle(surfaces_[i]);
        return surfaces_[i];
    }
    const Image& sheet(SheetId id) const { return sheets_[static_cast<int>(id)]; }

    void clear(Surface s) override;
    void bit_blt(Surface s, Rect dst, SheetId src, Point from) override;
    void transparent_blt(Surface s, Rect dst, SheetId src, Rect from, Rgb key) override;
    void alpha_blend(Surface s, Rect dst, SheetId src, Rect from, uint8_t alpha) override;
    void line(Surface s, Point a, Point b, Rgb colour) override;
    void box(Surface s, Point a, Point b, Rgb colour) override;

  private:
    Image& target(Surface s) { return surfaces_[static_cast<int>(s)]; }
    // Readies columns [x0, x1) of rows [y0, y1] of a surface for a drawing that
    // writes there, and that writes every pixel of them when it `covers` them.
    void ready(Surface s, int x0, int x1, int y0, int y1, bool covers);

    // Mutable: reading a surface finishes its waiting clear.
    mutable std::array<Image, kSurfaceCount> surfaces_;
    mutable std::array<PendingClear, kSurfaceCount> pending_;
    std::array<Image, kSheetCount> sheets_;
    // Whether a sheet has no transparent (key) pixel, so that its rows copy as they are.
    std::array<bool, kSheetCount> opaque_{};
    // The colour of a sheet that is one opaque colour throughout, so that a
    // blend needs no source reads.
    std::array<std::optional<uint32_t>, kSheetCount> solid_{};
};

}  // namespace zv

// Small helpers shared by the renderer's stages: whole pixels and copies with
// a sheet's own colour key.
#pragma once

#include "battle/battle.h"
#include "battle/numbers.h"
#include "platform/platform.h"

namespace zv {

// A computed coordinate as a whole pixel, halves to the even neighbour. Values
// far outside any surface are pinned well outside it.
inline int pixel(double v) {
    if (v >= -1e6 && v <= 1e6 && v == static_cast<int>(v)) return static_cast<int>(v);
    const double r = round_half_even(v);
    if (!(r > -1e6)) return -1000000;
    if (r > 1e6) return 1000000;
    return static_cast<int>(r);
}

// A 1:1 copy of a `w` x `h` piece of a sheet from (sx, sy) to (dx, dy),
// skipping the sheet's colour key.
inline void keyed_copy(const Battle& b, Surface s, SheetId sheet, int sx, int sy, int w, int h,
                       int dx, int dy) {
    const auto key = key_colour(sheet_info(sheet).key);
    b.platform.transparent_blt(s, {dx, dy, w, h}, sheet, {sx, sy, w, h}, key ? *key : Rgb{});
}

// Where a wizard's staff is drawn: its cell's raised top `yb`, less 12, moved
// by the staff bob.
inline int staff_top(const mago& w, double yb) {
    return pixel(yb - 12 + w.bastone_y_giu - w.bastone_y_su);
}

// A 32 x 32 keyed copy of a sheet's top-left frame.
inline void keyed_tile(const Battle& b, Surface s, SheetId sheet, int dx, int dy) {
    keyed_copy(b, s, sheet, 0, 0, 32, 32, dx, dy);
}

}  // namespace zv

// What a press on the board does: the press becomes a cell and the click rules
// run on it, every one of them, in a fixed order.
#pragma once

#include "battle/grid.h"

namespace zv {

struct Battle;

// The cell under a pixel of the board surface: pixels 0 to 31 are column (or
// row) 1, 32 to 63 column 2, and so on. A pixel far off the board gives a cell
// just outside the grids.
Cell cell_at(double x, double y);

// The cells that the board shows: columns 1 to 15, rows 1 to 18.
bool on_shown_board(Cell cell);

// Whether a press on the cell would select the wizard standing there (the
// guard of the selection rule).
bool selects(const Battle& b, Cell cell);

// A mouse button goes down on the board surface at pixel (x, y). Every button
// and every modifier acts the same.
void p_mousedown(Battle& b, double x, double y);

// Cancels the action armed on the selected wizard, as a press on its own cell
// does: the armed action is dropped and the walk armed again. Only for a
// wizard that has not acted, stands on the shown board and has no projectile
// in flight (a press on its cell would turn the projectile onto it).
void cancel_armed(Battle& b);

}  // namespace zv

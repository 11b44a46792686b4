// How a wizard goes from cell to cell, whether it walks, is pushed or is
// thrown off a trap.
#pragma once

#include "battle/grid.h"

namespace zv {

struct Battle;
struct mago;

// The cell a wizard's record names: its position rounded, halves to even.
Cell cell_of(const mago& w);

// Moves whoever stands on cell `from` to cell `to`, and the record `w` of the
// one who stands there by the same step. The summoned figure's slot stands on
// a cell while its record stays where it was, so its record keeps its offset.
void move_wizard(Battle& b, mago& w, Cell from, Cell to);

}  // namespace zv

/*
 * Turns a wizard record's fractional position into a board cell, and moves whoever stands on one
 * cell to another while shifting the record by the same step.
 */
#include "battle/board_move.h"

#include "battle/battle.h"

namespace zv {

Cell cell_of(const mago& w) {
    return {cell_index(w.POSX), cell_index(w.POSY)};
}

void move_wizard(Battle& b, mago& w, Cell from, Cell to) {
    const double who = b.occupante(from.c, from.r);
    b.occupante(from.c, from.r) = 0;
    b.occupante(to.c, to.r) = who;
    w.POSX += to.c - from.c;
    w.POSY += to.r - from.r;
}

}  // namespace zv

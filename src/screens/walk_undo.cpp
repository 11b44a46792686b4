#include "screens/walk_undo.h"

#include "battle/battle.h"
#include "battle/board_move.h"

namespace zv {
namespace {

bool same(Cell a, Cell b) {
    return a.c == b.c && a.r == b.r;
}

// Nothing lies on the cell that a walk there would set off.
bool plain(const Battle& b, Cell c) {
    return b.trappole(c.c, c.r) == 0 && b.fossi(c.c, c.r) == 0 && b.bonus_cella(c.c, c.r) == 0;
}

}  // namespace

void WalkUndo::before_press(const Battle& b) {
    const int slot = Battle::roster_slot(b.indice);
    const mago& s = b.maghi[slot];
    before_ = {slot, cell_of(s), s.MV, s.turno_fatto};
}

void WalkUndo::after_press(const Battle& b) {
    const int slot = Battle::roster_slot(b.indice);
    const mago& s = b.maghi[slot];
    const Cell to = cell_of(s);
    // A walk moves the current wizard for movement points and leaves it free to act.
    if (slot != before_.slot || same(to, before_.cell) || before_.done || s.turno_fatto ||
        !(s.MV < before_.mv) || !plain(b, to))
        return;
    walks_.push_back({slot, before_.cell, to, before_.mv, s.MV, s.hp, s.mp});
}

bool WalkUndo::undo(Battle& b) {
    if (walks_.empty()) return false;
    const Walk w = walks_.back();
    mago& s = b.maghi[w.slot];
    const bool untouched = s.vivo && !s.turno_fatto && same(cell_of(s), w.to) &&
                           s.MV == w.mv_after && s.hp == w.hp && s.mp == w.mp &&
                           b.occupante(w.to.c, w.to.r) == w.slot &&
                           b.occupante(w.from.c, w.from.r) == 0;
    if (!untouched) return false;
    walks_.pop_back();
    move_wizard(b, s, w.to, w.from);
    s.MV = w.mv_before;
    return true;
}

}  // namespace zv

/*
 * Uses cell_at, as presses do; an empty cell with a strike armed matches neither test, so the
 * pointer stays as it is.
 */
#include "interaction/hover.h"

#include "battle/battle.h"
#include "battle/pointer.h"
#include "interaction/board_click.h"

namespace zv {

void p_mousemove(Battle& b, double x, double y) {
    const Cell cell = cell_at(x, y);
    const bool occupied = b.occupante(cell.c, cell.r) != 0;
    if (!occupied && !b.current().attacco_fisico) use_default_pointer(b);
    if (occupied) use_custom_pointer(b, "\\Mouse\\Hand.ico");
}

}  // namespace zv

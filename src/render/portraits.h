// The wizards' portraits: the status panel's `icona` and the column of the
// first six wizards beside the board.
#pragma once

namespace zv {

struct Battle;

// Composes the current wizard's portrait in the status panel: body, robe, hat.
void aggiorna_icona(Battle& b);

// The portrait column, redrawn on every frame: wizards 1 to 6 with their
// staffs, names and team frames, or the fallen picture.
void draw_portrait_column(Battle& b);

}  // namespace zv

// The wizards' portraits: the status panel's `icona` and the column of the
// first six wizards beside the board.
#pragma once

namespace zv {

struct Battle;

// Composes the current wizard's portrait in the status panel: body, robe, hat.
void aggiorna_icona(Battle& b);

// The portrait column's pictures, redrawn on every frame: wizards 1 to 6 with
// their staffs, or the fallen picture. Their names and frames are set by the
// scene step.
void draw_portrait_column(const Battle& b);

}  // namespace zv

// The whole battle board, rebuilt from the battle state on every frame.
#pragma once

namespace zv {

struct Battle;

// One frame: clears the board, draws the cells back to front, then the
// wizards, the projectile and the dash rule, then the portrait column, and
// shows the finished pictures.
void disegna_scena(Battle& b);

// The cell stage of a frame: every visible cell, top row first, left to right.
void draw_cells(Battle& b);

// The fourteen steps of one cell: terrain, light, edges and smoke, trap, the
// current wizard's distance and highlights, decoration, ground marker and the
// summoned creature.
void draw_cell(Battle& b, int x, int y);

}  // namespace zv

// The whole battle board, rebuilt from the battle state on every frame.
#pragma once

namespace zv {

struct Battle;
class Rng;

// The pictures of one frame, from the battle as it stands: clears the board,
// draws the cells back to front, then the wizards and the projectile, then the
// portrait column, and shows the finished pictures. Changes nothing in the battle.
void paint_scene(const Battle& b);

// One frame as the main tick runs it: the pictures, then what the frame
// changes in the battle (the scene step).
void disegna_scena(Battle& b);

// The cell stage of a frame: every visible cell, top row first, left to right.
void draw_cells(const Battle& b);

// The fourteen steps of one cell: terrain, light, edges and smoke, trap, the
// current wizard's highlights, decoration, ground marker and the summoned
// creature. Smoke dots take their alphas from `alphas`.
void draw_cell(const Battle& b, Rng& alphas, int x, int y);

}  // namespace zv

// Drawing the rising damage and mana numbers over the wizards.
#pragma once

namespace zv {

struct Battle;
struct mago;

// Draws the red and then the blue number over wizard `w` on the board, when
// they are showing for it.
void draw_floating_numbers(const Battle& b, const mago& w);

}  // namespace zv

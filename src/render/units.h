// The wizards, drawn over the board cells, and the projectile in flight.
#pragma once

namespace zv {

struct Battle;

// Every wizard on the board in roster order, with its layers, gauge, floating
// numbers, flashes and turn marker.
void draw_wizards(const Battle& b);

// The projectile's sprite at its place in cells, when one is flying.
void draw_projectile(const Battle& b);

}  // namespace zv

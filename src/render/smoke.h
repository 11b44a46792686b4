// Drawing the smoke pool at every emitter cell, relative to that cell.
#pragma once

namespace zv {

struct Battle;
class Rng;

// Draws particles 1 to 199 around the emitter cell whose origin is (px, py),
// raised by `lift` pixels, each with an alpha drawn from `alphas`: the frame's
// copy of the battle's generator, which the scene step then moves on as far.
void draw_smoke(const Battle& b, Rng& alphas, int px, int py, double lift);

}  // namespace zv

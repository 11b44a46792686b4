// Drawing the smoke pool at every emitter cell, relative to that cell.
#pragma once

namespace zv {

struct Battle;

// Draws particles 1 to 199 around the emitter cell whose origin is (px, py),
// raised by `lift` pixels.
void draw_smoke(Battle& b, int px, int py, double lift);

}  // namespace zv

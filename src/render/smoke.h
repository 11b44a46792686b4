// Smoke: one pool of particles, moved by `Timer1` and drawn at every emitter
// cell relative to that cell.
#pragma once

namespace zv {

struct Battle;

// Ages and moves particles 1 to 1000; a spent particle is reborn at the
// emitter's anchor.
void Timer1_Timer(Battle& b);

// Draws particles 1 to 199 around the emitter cell whose origin is (px, py),
// raised by `lift` pixels.
void draw_smoke(Battle& b, int px, int py, double lift);

}  // namespace zv

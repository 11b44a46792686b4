// Smoke: one pool of particles, moved by `Timer1` relative to the emitter
// cells that draw them.
#pragma once

namespace zv {

struct Battle;

// Ages and moves particles 1 to 1000; a spent particle is reborn at the
// emitter's anchor.
void Timer1_Timer(Battle& b);

}  // namespace zv

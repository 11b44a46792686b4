// What a frame of the battle scene changes in the battle, apart from its
// pictures: run once every main tick, right where the frame is drawn, whether
// or not the frame is painted.
#pragma once

namespace zv {

struct Battle;
struct mago;

// Smoke dots drawn per emitter cell: particles 1 to 199.
inline constexpr int kSmokeDotsDrawn = 199;

// In the frame's order: the current wizard's distance to the last cell drawn,
// one random draw per smoke dot drawn, every living wizard's staff bob, the
// dash rule, and the portrait column's names and team frames.
void scene_step(Battle& b);

// The staff sinks by a tenth of a pixel a frame, then rises back, unless the
// wizard stands at rest; the cycle closes whatever the pose.
void advance_staff_bob(mago& w);

// Emitter cells whose smoke is drawn: every shown cell but the bottom row's.
int smoke_emitters_drawn(const Battle& b);

}  // namespace zv

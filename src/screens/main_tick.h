// The main tick of the battle, every 10 ms.
#pragma once

namespace zv {

struct Battle;

// Traps strike, the dead fall, and the whole scene is redrawn.
void Tastiera_Timer(Battle& b);

}  // namespace zv

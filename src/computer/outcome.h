// What a goal leads to, as the computer foresees it on a sketch of the battle:
// every blow deals its average damage, and kills when most of its rolls would.
#pragma once

#include "computer/goal.h"

namespace zv::computer {

// Carries out `g` on the sketch; the wizard has then acted.
void play_out(Sketch& s, const Goal& g);

}  // namespace zv::computer

// Random battles for the tests of painting and of the clock: made-up sheet
// pictures, and random inputs and changes done alike to several programs.
#pragma once

#include <random>
#include <span>

#include "platform/raster/raster_platform.h"
#include "screens/program.h"

namespace zv {

// Made-up pictures: a third of every picture sheet's pixels are its key; the
// solid tiles are one colour each, as in the game.
void give_sheets_pictures(RasterPlatform& p);

// A random change of one thing the board may show, beyond what play reaches
// quickly: each case on its own, so that a thing the painting reads and a
// test overlooks shows as a difference.
void stir(Battle& b, std::mt19937& pick);

// One random input (a press, a hover, a button or spell icon) or stir,
// chosen by `pick`, done alike to every program.
void random_input(std::span<Program* const> programs, std::mt19937& pick);

}  // namespace zv

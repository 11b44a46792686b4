// The parts of a staff that the staves and the fire staff share.
#pragma once

#include "image.h"

namespace zv::art {

// The pole of a staff, from row top down to the feet, and the hand gripping
// it; the fire staff shares them.
void draw_pole(Image& img, int top, Rgb wood);
void draw_grip(Image& img);

}  // namespace zv::art

#pragma once

#include "image.h"

namespace zv::art {

// The pole of a staff, from row top down to the feet, and the hand gripping
// it; the fire staff shares them.
void drawPole(Image& img, int top, Rgb wood);
void drawGrip(Image& img);

}  // namespace zv::art

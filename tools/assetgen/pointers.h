// The shapes of the mouse pointers, shared by the pointer files and the icon.
#pragma once

#include "image.h"

namespace zv::art {

// The mouse pointers, 32 x 32; pixels of kPointerClear are see-through.
inline constexpr Rgb kPointerClear = hex(0xFF00FF);

// A pointing hand whose fingertip is the hot pixel (8, 0).
Image pointing_hand();
// A sword whose tip is the hot pixel (0, 0).
Image attack_sword();

}  // namespace zv::art

// Where the four layers of a wizard meet on its cell.
#pragma once

#include "image.h"

// The wizard is drawn in four layers on one 32 x 32 cell: body, robe, hat and
// staff. These are the places where the layers have to meet.
namespace zv::art::wizard {

// The game puts the hat 7 px right of and 6 px above the body's top-left
// corner; the hat's first drawn row is the second row of its 16-row band.
inline constexpr int kHatX = 7;
inline constexpr int kHatY = -6;
inline constexpr int kHatWidth = 16;
inline constexpr int kHatBand = 16;

// The staff's pole runs down these two columns and the hand grips it here.
inline constexpr int kPoleX = 25;
inline constexpr int kGripY = 18;

// Dark edge drawn round every layer so the figure reads on any floor.
inline constexpr Rgb kInk = hex(0x1C1424);
inline constexpr Rgb kSkin = hex(0xECBC96);
inline constexpr Rgb kSkinShade = hex(0xC8916E);

}  // namespace zv::art::wizard

// The face shared by the square buttons and icons: gradient, bevel and rim.
#pragma once

#include "image.h"

namespace zv::art {

// A square button face: a soft top-to-bottom gradient, a bevel lit from the
// top left and a dark rim.
Image bevel_tile(int size, Rgb face);

}  // namespace zv::art

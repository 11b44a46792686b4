#pragma once

#include "image.h"

namespace zv::art {

// A square button face: a soft top-to-bottom gradient, a bevel lit from the
// top left and a dark rim.
Image bevelTile(int size, Rgb face);

}  // namespace zv::art

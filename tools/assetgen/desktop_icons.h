// The program's icon as desktops take it: PNGs at the usual sizes and an SVG.
#pragma once

#include <filesystem>

#include "image.h"

namespace zv::art {

// Writes the program's icon for desktops below `folder`: PNGs of 16 to 256
// pixels (`zorvalis_N.png`) and a scalable SVG (`zorvalis.svg`) that draws each
// pixel of the icon as a square.
void write_desktop_icons(const Image& icon, const std::filesystem::path& folder);

}  // namespace zv::art

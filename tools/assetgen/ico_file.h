// The writer of the pointers' icon files.
#pragma once

#include <filesystem>

#include "image.h"

namespace zv::art {

// Writes a one-image icon file (32-bit BMP inside, with its AND mask): pixels
// of the clear colour become transparent, all others opaque.
void write_ico(const Image& img, Rgb clear, const std::filesystem::path& file);

}  // namespace zv::art

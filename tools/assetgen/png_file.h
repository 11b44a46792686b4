// The writer of the generator's PNG files.
#pragma once

#include <filesystem>

#include "image.h"

namespace zv::art {

// Writes a 24-bit RGB PNG (no alpha channel, so colour keys survive exactly).
void write_png(const Image& img, const std::filesystem::path& file);

}  // namespace zv::art

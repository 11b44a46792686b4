#pragma once

#include <filesystem>

#include "image.h"

namespace zv::art {

// Writes a 24-bit RGB PNG (no alpha channel, so colour keys survive exactly).
void writePng(const Image& img, const std::filesystem::path& file);

}  // namespace zv::art

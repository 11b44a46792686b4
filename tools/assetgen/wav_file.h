#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zv::art {

// Writes 16-bit PCM mono samples as a RIFF WAVE file.
void writeWav(const std::vector<std::int16_t>& samples, int rate,
              const std::filesystem::path& file);

}  // namespace zv::art

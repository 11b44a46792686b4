// The writer of the generator's WAVE files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zv::art {

// Writes 16-bit PCM mono samples as a RIFF WAVE file.
void write_wav(const std::vector<std::int16_t>& samples, int rate,
               const std::filesystem::path& file);

}  // namespace zv::art

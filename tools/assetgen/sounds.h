// The game's sound effects as sample tracks, with the place each is written to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zv::art {

struct Sound {
    std::string path;  // below the output folder, e.g. "Audio/pop.wav"
    std::vector<std::int16_t> samples;
    int rate;
};

// Every sound effect of the game, synthesised.
std::vector<Sound> make_sounds();

}  // namespace zv::art

// Sound effects through SDL2_mixer on one channel: a new sound stops the last.
// Without an audio device everything stays silent.
#pragma once

#include <filesystem>

struct Mix_Chunk;

namespace zv::qt {

class Sound {
  public:
    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Starts a wave file without waiting; a file that cannot be read is silence.
    void play(const std::filesystem::path& file);
    // False when no sound device answered and everything stays silent.
    bool audible() const;

  private:
    void stop();

    bool open_ = false;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace zv::qt

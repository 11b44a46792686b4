// Sound effects through SDL2_mixer on one channel: a new sound stops the last.
// Without an audio device everything stays silent. The audio library starts
// shortly after the game is on screen; the device is opened when a sound starts
// and closed a second after the last one ends, so that no audio thread runs
// while nothing plays.
#pragma once

#include <QTimer>
#include <filesystem>
#include <functional>

struct Mix_Chunk;

namespace zv::qt {

struct AudioLibrary;

class Sound {
  public:
    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Starts a wave file without waiting; a file that cannot be read is silence.
    void play(const std::filesystem::path& file);
    // Whether a sound is playing now.
    bool playing() const;
    // Runs once the audio library has started, when no sound device answered
    // and everything stays silent.
    std::function<void()> on_silent;

  private:
    bool open();
    void stop();
    // Closes the device once the sound has ended, or looks again a little later.
    void close_when_silent();

    const AudioLibrary* sdl_ = nullptr;  // once the audio library is loaded
    bool ready_ = false;
    bool open_ = false;
    bool audible_ = false;
    Mix_Chunk* chunk_ = nullptr;
    int bytes_per_second_ = 0;
    QTimer silence_;
};

}  // namespace zv::qt

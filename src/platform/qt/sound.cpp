#include "platform/qt/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zv::qt {
namespace {

// The audio libraries write their failures to standard error, several lines at
// a time; the game says in one line of its own that it plays silently.
class QuietStandardError {
  public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_;
};

bool open_device() {
    // The game ends through its windows; SDL must leave the signals to their defaults.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

Sound::Sound() {
    {
        const QuietStandardError quiet;
        open_ = open_device();
    }
    if (!open_) {
        // No usable device: SDL's dummy driver keeps the calls working in silence.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = open_device();
    }
    if (open_) Mix_AllocateChannels(1);
}

Sound::~Sound() {
    if (!open_) return;
    stop();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Sound::audible() const {
    const char* driver = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return driver && std::string_view(driver) != "dummy";
}

void Sound::stop() {
    Mix_HaltChannel(0);
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

void Sound::play(const std::filesystem::path& file) {
    if (!open_) return;
    stop();
    chunk_ = Mix_LoadWAV(file.string().c_str());
    if (chunk_) Mix_PlayChannel(0, chunk_, 0);
}

}  // namespace zv::qt

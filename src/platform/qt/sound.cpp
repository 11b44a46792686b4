#include "platform/qt/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/qt/after_start.h"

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

// How long the device stays open after a sound ends, for the next one.
constexpr int kLingerMs = 1000;
// The device takes sound in the game's own format, 22050 Hz mono 16-bit, and
// the audio library adapts it to the hardware with small buffers of its own.
// A sound in another format is converted on loading into a buffer many times
// the file's size (about 1 MB for the 62 kB of "meditare.wav"), and the heap
// keeps that room after the sound is gone.
bool open_device() {
    return Mix_OpenAudioDevice(22050, AUDIO_S16SYS, 1, 512, nullptr, 0) == 0;
}

// Bytes of one second of sound as the device plays it.
int bytes_per_second() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    return frequency * channels * SDL_AUDIO_BITSIZE(format) / 8;
}

}  // namespace

Sound::Sound() {
    silence_.setSingleShot(true);
    QObject::connect(&silence_, &QTimer::timeout, [this] { close_when_silent(); });
    // Finding the device can take tens of milliseconds: done ahead of the first
    // sound, once the first frame is on screen.
    after_start(&silence_, [this] {
        if (!ready_ && open()) silence_.start(0);
        if (!audible_ && on_silent) on_silent();
    });
}

Sound::~Sound() {
    if (open_) {
        stop();
        Mix_CloseAudio();
    }
    if (ready_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Sound::open() {
    if (open_) return true;
    if (!ready_) {
        // The game ends through its windows; SDL must leave the signals to their defaults.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ready_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!ready_) return false;
    }
    {
        const QuietStandardError quiet;
        open_ = open_device();
    }
    if (!open_) {
        // No usable device: SDL's dummy driver keeps the calls working in silence.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ready_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = ready_ && open_device();
    }
    if (!open_) return false;
    Mix_AllocateChannels(1);
    bytes_per_second_ = bytes_per_second();
    const char* driver = SDL_GetCurrentAudioDriver();
    audible_ = driver && std::string_view(driver) != "dummy";
    return true;
}

void Sound::stop() {
    Mix_HaltChannel(0);
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

void Sound::play(const std::filesystem::path& file) {
    if (!open()) return;
    stop();
    chunk_ = Mix_LoadWAV(file.string().c_str());
    if (chunk_) Mix_PlayChannel(0, chunk_, 0);
    const int64_t length_ms =
        chunk_ && bytes_per_second_ > 0 ? int64_t{chunk_->alen} * 1000 / bytes_per_second_ : 0;
    silence_.start(static_cast<int>(length_ms) + kLingerMs);
}

void Sound::close_when_silent() {
    if (!open_) return;
    if (Mix_Playing(0)) {
        silence_.start(kLingerMs);
        return;
    }
    stop();
    Mix_CloseAudio();
    open_ = false;
}

}  // namespace zv::qt

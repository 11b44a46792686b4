#include "qt/sound.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "qt/after_start.h"
#include "qt/audio_library.h"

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
bool open_device(const AudioLibrary& sdl) {
    return sdl.OpenAudioDevice(22050, AUDIO_S16SYS, 1, 512, nullptr, 0) == 0;
}

// Bytes of one second of sound as the device plays it.
int bytes_per_second(const AudioLibrary& sdl) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!sdl.QuerySpec(&frequency, &format, &channels)) return 0;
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
        sdl_->CloseAudio();
    }
    if (ready_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

bool Sound::open() {
    if (open_) return true;
    if (!ready_) {
        sdl_ = audio_library();
        if (sdl_ == nullptr) return false;
        // The game ends through its windows; SDL must leave the signals to their defaults.
        sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ready_ = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!ready_) return false;
    }
    {
        const QuietStandardError quiet;
        open_ = open_device(*sdl_);
    }
    if (!open_) {
        // No usable device: SDL's dummy driver keeps the calls working in silence.
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ready_ = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = ready_ && open_device(*sdl_);
    }
    if (!open_) return false;
    sdl_->AllocateChannels(1);
    bytes_per_second_ = bytes_per_second(*sdl_);
    const char* driver = sdl_->GetCurrentAudioDriver();
    audible_ = driver && std::string_view(driver) != "dummy";
    return true;
}

void Sound::stop() {
    sdl_->HaltChannel(0);
    if (chunk_) sdl_->FreeChunk(chunk_);
    chunk_ = nullptr;
}

void Sound::play(const std::filesystem::path& file) {
    if (!open()) return;
    stop();
    chunk_ = sdl_->LoadWAV_RW(sdl_->RWFromFile(file.string().c_str(), "rb"), 1);
    if (chunk_) sdl_->PlayChannelTimed(0, chunk_, 0, -1);
    const int64_t length_ms =
        chunk_ && bytes_per_second_ > 0 ? int64_t{chunk_->alen} * 1000 / bytes_per_second_ : 0;
    silence_.start(static_cast<int>(length_ms) + kLingerMs);
}

bool Sound::playing() const {
    return open_ && sdl_->Playing(0) != 0;
}

void Sound::close_when_silent() {
    if (!open_) return;
    if (playing()) {
        silence_.start(kLingerMs);
        return;
    }
    stop();
    sdl_->CloseAudio();
    open_ = false;
}

}  // namespace zv::qt

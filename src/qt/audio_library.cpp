/*
 * Loads SDL2 and SDL2_mixer while the program runs, instead of linking against them, and collects
 * the functions the sound code calls into one AudioLibrary. A failure to load either library, or a
 * single missing function, gives no library at all, so callers test one pointer.
 */
#include "qt/audio_library.h"

#include <QLibrary>
#include <optional>

namespace zv::qt {
namespace {

// Casts the found symbol to the field's own pointer type; a name the library does not export
// leaves the field null and gives false.
template <class F>
bool resolve(QLibrary& library, const char* name, F& f) {
    f = reinterpret_cast<F>(library.resolve(name));
    return f != nullptr;
}

std::optional<AudioLibrary> load() {
    // Only the installed libraries of the system's own search path, by their
    // fixed names.
    QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
    QLibrary mixer(QStringLiteral("SDL2_mixer-2.0"), 0);
    // Both must load before any symbol is looked up; the chain of `&&` below stops at the first
    // missing function.
    if (!sdl.load() || !mixer.load()) return std::nullopt;
    AudioLibrary a{};
    const bool all = resolve(sdl, "SDL_SetHint", a.SetHint) &&
                     resolve(sdl, "SDL_InitSubSystem", a.InitSubSystem) &&
                     resolve(sdl, "SDL_QuitSubSystem", a.QuitSubSystem) &&
                     resolve(sdl, "SDL_GetCurrentAudioDriver", a.GetCurrentAudioDriver) &&
                     resolve(sdl, "SDL_RWFromFile", a.RWFromFile) &&
                     resolve(mixer, "Mix_OpenAudioDevice", a.OpenAudioDevice) &&
                     resolve(mixer, "Mix_QuerySpec", a.QuerySpec) &&
                     resolve(mixer, "Mix_CloseAudio", a.CloseAudio) &&
                     resolve(mixer, "Mix_AllocateChannels", a.AllocateChannels) &&
                     resolve(mixer, "Mix_LoadWAV_RW", a.LoadWAV_RW) &&
                     resolve(mixer, "Mix_FreeChunk", a.FreeChunk) &&
                     resolve(mixer, "Mix_PlayChannelTimed", a.PlayChannelTimed) &&
                     resolve(mixer, "Mix_HaltChannel", a.HaltChannel) &&
                     resolve(mixer, "Mix_Playing", a.Playing);
    if (!all) return std::nullopt;
    // The libraries stay loaded until the program ends.
    return a;
}

}  // namespace

// The function-local static runs load once, on the first call. Later calls return the same
// pointer, or null, without trying again.
const AudioLibrary* audio_library() {
    static const std::optional<AudioLibrary> library = load();
    return library ? &*library : nullptr;
}

}  // namespace zv::qt

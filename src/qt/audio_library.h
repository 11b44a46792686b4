// The audio libraries (SDL2 and SDL2_mixer), loaded the first time the game
// wants sound instead of when it starts: they and the forty-odd libraries they
// bring with them take some 20 ms to load, which the first frame need not wait.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

namespace zv::qt {

struct AudioLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    decltype(&SDL_RWFromFile) RWFromFile;
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
};

// The libraries' functions, loaded on the first call; null when they cannot be
// loaded, and the game then plays silently.
const AudioLibrary* audio_library();

}  // namespace zv::qt

// SDL2 and SDL2_mixer as the sound players use them, opened on first use:
// linked, they and the forty-odd libraries they bring would be loaded and
// relocated before main, while the sound is first needed after the title
// screen is up. The table holds every function the players call, and nothing
// else of the libraries is used.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace platform {

struct MixerLibrary {
  // Empty when every function below was found; otherwise why not, and the
  // functions must not be called.
  std::string Missing;

  decltype(&::SDL_GetError) GetError = nullptr;
  decltype(&::SDL_SetHint) SetHint = nullptr;
  decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&::SDL_RWFromConstMem) RWFromConstMem = nullptr;
  decltype(&::SDL_RWclose) RWclose = nullptr;
  decltype(&::SDL_RWseek) RWseek = nullptr;
  decltype(&::SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&::SDL_FreeWAV) FreeWAV = nullptr;
  decltype(&::SDL_realloc) Realloc = nullptr;

  decltype(&::Mix_Init) Init = nullptr;
  decltype(&::Mix_Quit) Quit = nullptr;
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV_RW) MixLoadWAV_RW = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_LoadMUS_RW) LoadMUS_RW = nullptr;
  decltype(&::Mix_MusicDuration) MusicDuration = nullptr;
  decltype(&::Mix_GetMusicType) GetMusicType = nullptr;
  decltype(&::Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
};

// The libraries, opened by the first call; the same table for the life of
// the program. A machine without them gets a table that says so in Missing.
const MixerLibrary& Mixer();

}  // namespace platform

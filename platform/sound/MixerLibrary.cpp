/*
 * Fills one table of function pointers from SDL2 and SDL2_mixer at run time and hands the same
 * table to every caller. Open looks the functions up by name, and Mixer keeps the result. Callers
 * test Missing before using a pointer, as the SoundSystem constructor does.
 */
#include "platform/sound/MixerLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {

namespace {

MixerLibrary Open() {
  MixerLibrary m;
  // Both handles leave scope when Open returns while the pointers stay in use, so the libraries
  // must remain loaded beyond them.
  const SharedLibrary sdl = OpenSharedLibrary("libSDL2-2.0.so.0");
  const SharedLibrary mixer = OpenSharedLibrary("libSDL2_mixer-2.0.so.0");
  std::string& e = m.Missing;
  // The chain stops at the first name that fails, so the pointers after it stay null.
  const bool found = Bind(sdl, "SDL_GetError", m.GetError, e) && Bind(sdl, "SDL_SetHint", m.SetHint, e) &&
                     Bind(sdl, "SDL_InitSubSystem", m.InitSubSystem, e) &&
                     Bind(sdl, "SDL_QuitSubSystem", m.QuitSubSystem, e) &&
                     Bind(sdl, "SDL_RWFromConstMem", m.RWFromConstMem, e) && Bind(sdl, "SDL_RWclose", m.RWclose, e) &&
                     Bind(sdl, "SDL_RWseek", m.RWseek, e) && Bind(sdl, "SDL_LoadWAV_RW", m.LoadWAV_RW, e) &&
                     Bind(sdl, "SDL_FreeWAV", m.FreeWAV, e) && Bind(sdl, "SDL_realloc", m.Realloc, e) &&
                     Bind(mixer, "Mix_Init", m.Init, e) && Bind(mixer, "Mix_Quit", m.Quit, e) &&
                     Bind(mixer, "Mix_OpenAudio", m.OpenAudio, e) && Bind(mixer, "Mix_CloseAudio", m.CloseAudio, e) &&
                     Bind(mixer, "Mix_QuerySpec", m.QuerySpec, e) &&
                     Bind(mixer, "Mix_AllocateChannels", m.AllocateChannels, e) &&
                     Bind(mixer, "Mix_LoadWAV_RW", m.MixLoadWAV_RW, e) &&
                     Bind(mixer, "Mix_FreeChunk", m.FreeChunk, e) && Bind(mixer, "Mix_LoadMUS_RW", m.LoadMUS_RW, e) &&
                     Bind(mixer, "Mix_MusicDuration", m.MusicDuration, e) &&
                     Bind(mixer, "Mix_GetMusicType", m.GetMusicType, e) &&
                     Bind(mixer, "Mix_FreeMusic", m.FreeMusic, e) &&
                     Bind(mixer, "Mix_PlayChannelTimed", m.PlayChannelTimed, e) &&
                     Bind(mixer, "Mix_HaltChannel", m.HaltChannel, e) && Bind(mixer, "Mix_Volume", m.Volume, e) &&
                     Bind(mixer, "Mix_Playing", m.Playing, e);
  // Empty text is the sign of success, so a failed lookup must keep its reason here.
  if (found) e.clear();
  return m;
}

}  // namespace

const MixerLibrary& Mixer() {
  // Initialised once, even with several threads calling; a failed opening is kept too and not
  // tried again.
  static const MixerLibrary library = Open();
  return library;
}

}  // namespace platform

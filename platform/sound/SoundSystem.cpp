#include "platform/sound/SoundSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "platform/SoundError.h"

namespace platform {

SoundSystem::SoundSystem(SoundSystemOptions options) {
  // Audio brings up SDL's event part, which would otherwise take over SIGINT
  // and SIGTERM and turn them into events nobody reads: the program could no
  // longer be interrupted or terminated.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw SoundError(SDL_GetError());
  // Decoders that fail to load here are simply not offered; opening a file
  // that needs one then fails with the mixer's own text.
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC | MIX_INIT_MID);
  if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.channels, options.bufferSamples) != 0) {
    std::string reason = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw SoundError(reason);
  }
  Uint16 format = 0;
  int outputChannels = 0;
  Mix_QuerySpec(&frequency_, &format, &outputChannels);
  bytesPerFrame_ = outputChannels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  // Channels are handed out one per player, never picked by the mixer.
  Mix_AllocateChannels(0);
}

SoundSystem::~SoundSystem() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundSystem::ReserveChannel() {
  const auto free = std::find(reserved_.begin(), reserved_.end(), false);
  const int channel = static_cast<int>(free - reserved_.begin());
  if (free == reserved_.end()) {
    reserved_.push_back(true);
    Mix_AllocateChannels(static_cast<int>(reserved_.size()));
  } else {
    *free = true;
  }
  return channel;
}

void SoundSystem::ReleaseChannel(int channel) noexcept {
  if (channel < 0 || channel >= static_cast<int>(reserved_.size())) return;
  Mix_HaltChannel(channel);
  reserved_[static_cast<std::size_t>(channel)] = false;
}

}  // namespace platform

#include "platform/sound/SoundSystem.h"

#include <algorithm>
#include <string>

#include "platform/SoundError.h"
#include "platform/sound/MixerLibrary.h"

namespace platform {

SoundSystem::SoundSystem(SoundSystemOptions options) {
  const MixerLibrary& m = Mixer();
  // A machine without the libraries plays as one without a sound device.
  if (!m.Missing.empty()) throw SoundError(m.Missing);
  // Audio brings up SDL's event part, which would otherwise take over SIGINT
  // and SIGTERM and turn them into events nobody reads: the program could no
  // longer be interrupted or terminated.
  m.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (m.InitSubSystem(SDL_INIT_AUDIO) != 0) throw SoundError(m.GetError());
  // Decoders that fail to load here are simply not offered; opening a file
  // that needs one then fails with the mixer's own text.
  m.Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC | MIX_INIT_MID);
  if (m.OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.channels, options.bufferSamples) != 0) {
    std::string reason = m.GetError();
    m.Quit();
    m.QuitSubSystem(SDL_INIT_AUDIO);
    throw SoundError(reason);
  }
  Uint16 format = 0;
  int outputChannels = 0;
  m.QuerySpec(&frequency_, &format, &outputChannels);
  bytesPerFrame_ = outputChannels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  // Channels are handed out one per player, never picked by the mixer.
  m.AllocateChannels(0);
}

SoundSystem::~SoundSystem() {
  const MixerLibrary& m = Mixer();
  m.HaltChannel(-1);
  if (leaveOpen_) return;
  m.CloseAudio();
  m.Quit();
  m.QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundSystem::ReserveChannel() {
  const MixerLibrary& m = Mixer();
  const auto free = std::find(reserved_.begin(), reserved_.end(), false);
  const int channel = static_cast<int>(free - reserved_.begin());
  if (free == reserved_.end()) {
    reserved_.push_back(true);
    m.AllocateChannels(static_cast<int>(reserved_.size()));
  } else {
    *free = true;
  }
  return channel;
}

void SoundSystem::ReleaseChannel(int channel) noexcept {
  if (channel < 0 || channel >= static_cast<int>(reserved_.size())) return;
  const MixerLibrary& m = Mixer();
  m.HaltChannel(channel);
  reserved_[static_cast<std::size_t>(channel)] = false;
}

}  // namespace platform

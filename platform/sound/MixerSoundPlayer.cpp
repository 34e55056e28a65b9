#include "platform/sound/MixerSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <thread>

#include "platform/sound/SoundError.h"
#include "platform/sound/SoundSystem.h"

namespace platform {

namespace {

// How often a waiting play looks whether its sound has ended: short against
// the audio buffer, long enough not to keep a core busy.
constexpr std::chrono::milliseconds kWaitPoll{5};

struct RWopsClose {
  void operator()(SDL_RWops* rw) const noexcept { SDL_RWclose(rw); }
};
using RWops = std::unique_ptr<SDL_RWops, RWopsClose>;

RWops OpenSoundFile(const std::string& fileName) {
  RWops file(SDL_RWFromFile(fileName.c_str(), "rb"));
  if (!file) throw SoundError(SDL_GetError());
  return file;
}

// The wave-audio device takes WAV files and nothing else, while the mixer
// would decode anything it knows; SDL's own WAV reader is the judge, and its
// text is the error.
void RequireWave(SDL_RWops* file) {
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(file, 0, &spec, &samples, &length) == nullptr) throw SoundError(SDL_GetError());
  SDL_FreeWAV(samples);
  if (SDL_RWseek(file, 0, RW_SEEK_SET) != 0) throw SoundError(SDL_GetError());
}

}  // namespace

void MixerSoundPlayer::ChunkFree::operator()(Mix_Chunk* chunk) const noexcept { Mix_FreeChunk(chunk); }

MixerSoundPlayer::MixerSoundPlayer(SoundSystem& system) : system_(system), channel_(system.ReserveChannel()) {
  // A channel handed back by a muted player keeps its volume.
  SetMuted(false);
}

MixerSoundPlayer::~MixerSoundPlayer() {
  Close();
  system_.ReleaseChannel(channel_);
}

void MixerSoundPlayer::Open(const std::string& fileName, DeviceKind kind) {
  Close();
  RWops file = OpenSoundFile(fileName);
  if (kind == DeviceKind::WaveAudio) RequireWave(file.get());
  Mix_Chunk* chunk = Mix_LoadWAV_RW(file.release(), 1);
  if (chunk == nullptr) throw SoundError(Mix_GetError());
  chunk_.reset(chunk);
}

void MixerSoundPlayer::Play(bool wait, const WhileWaiting& whileWaiting) {
  if (!chunk_) throw SoundError(kSoundNotOpenText);
  // A channel that has stopped is at the end of its sound: playing starts it
  // from the beginning. One still sounding is left to run on.
  if (!IsPlaying() && Mix_PlayChannel(channel_, chunk_.get(), 0) < 0) return;
  if (!wait) return;
  while (IsPlaying()) {
    if (whileWaiting) whileWaiting();
    std::this_thread::sleep_for(kWaitPoll);
  }
}

// The channel's own volume, which the mixer keeps from play to play.
void MixerSoundPlayer::SetMuted(bool muted) noexcept {
  Mix_Volume(channel_, muted ? 0 : MIX_MAX_VOLUME);
}

void MixerSoundPlayer::Close() noexcept {
  if (!chunk_) return;
  Mix_HaltChannel(channel_);
  chunk_.reset();
}

bool MixerSoundPlayer::IsPlaying() const noexcept { return chunk_ && Mix_Playing(channel_) != 0; }

std::chrono::milliseconds MixerSoundPlayer::Length() const noexcept {
  if (!chunk_) return {};
  const auto frames = static_cast<long long>(chunk_->alen) / system_.BytesPerFrame();
  return std::chrono::milliseconds(frames * 1000 / system_.Frequency());
}

void UnavailableSoundPlayer::Open(const std::string&, DeviceKind) { throw SoundError(reason_); }

void UnavailableSoundPlayer::Play(bool, const WhileWaiting&) { throw SoundError(kSoundNotOpenText); }

}  // namespace platform

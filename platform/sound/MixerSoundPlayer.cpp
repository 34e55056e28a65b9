#include "platform/sound/MixerSoundPlayer.h"

#include <cmath>
#include <optional>
#include <thread>

#include "platform/ByteFile.h"
#include "platform/IoError.h"
#include "platform/SoundError.h"
#include "platform/sound/MidiLength.h"
#include "platform/sound/MixerLibrary.h"
#include "platform/sound/SoundSystem.h"
#include "platform/sound/StoredSoundLength.h"
#include "platform/sound/TrackerLength.h"

namespace platform {

namespace {

// How often a waiting play looks whether its sound has ended: short against
// the audio buffer, long enough not to keep a core busy.
constexpr std::chrono::milliseconds kWaitPoll{5};

struct RWopsClose {
  void operator()(SDL_RWops* rw) const noexcept { Mixer().RWclose(rw); }
};
using RWops = std::unique_ptr<SDL_RWops, RWopsClose>;

// The file's bytes, read through the checked open: SDL reading the name
// itself would wait for ever on a FIFO and read a device without end.
std::string ReadSoundFile(const std::string& fileName) {
  try {
    return ReadWholeFile(fileName);
  } catch (const IoError& error) {
    throw SoundError(CauseText(error));
  }
}

RWops MemoryFile(const std::string& bytes) {
  RWops file(Mixer().RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!file) throw SoundError(Mixer().GetError());
  return file;
}

std::string Minutes(double seconds) {
  const long whole = std::lround(seconds / 60);
  if (whole < 1) return std::to_string(std::lround(seconds)) + " seconds";
  return std::to_string(whole) + (whole == 1 ? " minute" : " minutes");
}

// How long the sound plays, told without decoding it; nullopt when it
// cannot be told. Most kinds are timed by their own blocks, frames or
// packets: the mixer's reckoning from their headers can be lied to, and
// divides by what a header says.
std::optional<double> PlayingSeconds(const std::string& bytes) {
  if (IsMidi(bytes)) return MidiSeconds(bytes);
  if (const StoredSoundLength stored = StoredSoundSeconds(bytes); stored.Recognised) return stored.Seconds;
  Mix_Music* music = Mixer().LoadMUS_RW(MemoryFile(bytes).release(), 1);
  if (music == nullptr) return std::nullopt;
  const bool tracker = Mixer().GetMusicType(music) == MUS_MOD;
  const double seconds = Mixer().MusicDuration(music);
  Mixer().FreeMusic(music);
  if (tracker) return TrackerSeconds(bytes, static_cast<double>(kMaxSoundLength.count()));
  if (seconds < 0) return std::nullopt;
  return seconds;
}

std::string LongerThanAllowed() {
  return "it plays for longer than " + Minutes(static_cast<double>(kMaxSoundLength.count())) +
         ", the most a sound may last";
}

// The mixer decodes a sound whole, into memory, before it plays: a few bytes
// of MIDI or a WAV of one sample a second would unpack to gigabytes. So the
// length is looked at first, and a sound past the limit is never decoded.
void RequireBoundedLength(const std::string& bytes) {
  const std::optional<double> seconds = PlayingSeconds(bytes);
  const double limit = static_cast<double>(kMaxSoundLength.count());
  if (seconds && std::isinf(*seconds)) throw SoundError(LongerThanAllowed());
  if (seconds && *seconds > limit)
    throw SoundError("it plays for " + Minutes(*seconds) + ", and a sound may last " + Minutes(limit) + " at most");
  if (seconds) return;
  if (IsMidi(bytes)) throw SoundError("it is a damaged MIDI file: how long it plays cannot be told");
  if (bytes.size() > kMaxSoundBytesOfUnknownLength)
    throw SoundError("how long it plays cannot be told before it is decoded, and a file of that kind may be " +
                     std::to_string(kMaxSoundBytesOfUnknownLength >> 20) + " MB at most");
}

// The wave-audio device takes WAV files and nothing else, while the mixer
// would decode anything it knows; SDL's own WAV reader is the judge, and its
// text is the error.
void RequireWave(SDL_RWops* file) {
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (Mixer().LoadWAV_RW(file, 0, &spec, &samples, &length) == nullptr) throw SoundError(Mixer().GetError());
  Mixer().FreeWAV(samples);
  if (Mixer().RWseek(file, 0, RW_SEEK_SET) != 0) throw SoundError(Mixer().GetError());
}

// The mixer converts a sound to the device's format in a buffer made for the
// largest step of the conversion, up to sixteen times the sound, and keeps
// that buffer for as long as the sound is open; the memory past the sound is
// handed back. A chunk the mixer made frees its buffer with SDL's allocator,
// which the buffer comes from.
void ShrinkToItsSound(Mix_Chunk& chunk) {
  if (chunk.allocated == 0 || chunk.abuf == nullptr || chunk.alen == 0) return;
  if (void* kept = Mixer().Realloc(chunk.abuf, chunk.alen)) chunk.abuf = static_cast<Uint8*>(kept);
}

}  // namespace

void MixerSoundPlayer::ChunkFree::operator()(Mix_Chunk* chunk) const noexcept { Mixer().FreeChunk(chunk); }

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
  const std::string bytes = ReadSoundFile(fileName);
  if (bytes.empty()) throw SoundError("it is empty");
  RWops file = MemoryFile(bytes);
  RequireBoundedLength(bytes);
  if (kind == DeviceKind::WaveAudio) RequireWave(file.get());
  Mix_Chunk* chunk = Mixer().MixLoadWAV_RW(file.release(), 1);
  if (chunk == nullptr) throw SoundError(Mixer().GetError());
  ShrinkToItsSound(*chunk);
  chunk_.reset(chunk);
  if (Length() > kMaxSoundLength) {
    chunk_.reset();
    throw SoundError(LongerThanAllowed());
  }
}

void MixerSoundPlayer::Play(bool wait, const WhileWaiting& whileWaiting) {
  if (!chunk_) throw SoundError(kSoundNotOpenText);
  // A channel that has stopped is at the end of its sound: playing starts it
  // from the beginning. One still sounding is left to run on.
  if (!IsPlaying() && Mixer().PlayChannelTimed(channel_, chunk_.get(), 0, -1) < 0) return;
  if (!wait) return;
  while (IsPlaying()) {
    if (whileWaiting) whileWaiting();
    std::this_thread::sleep_for(kWaitPoll);
  }
}

// The channel's own volume, which the mixer keeps from play to play.
void MixerSoundPlayer::SetMuted(bool muted) noexcept { Mixer().Volume(channel_, muted ? 0 : MIX_MAX_VOLUME); }

void MixerSoundPlayer::Close() noexcept {
  if (!chunk_) return;
  Mixer().HaltChannel(channel_);
  chunk_.reset();
}

bool MixerSoundPlayer::IsPlaying() const noexcept { return chunk_ && Mixer().Playing(channel_) != 0; }

std::chrono::milliseconds MixerSoundPlayer::Length() const noexcept {
  if (!chunk_) return {};
  const auto frames = static_cast<long long>(chunk_->alen) / system_.BytesPerFrame();
  return std::chrono::milliseconds(frames * 1000 / system_.Frequency());
}

void UnavailableSoundPlayer::Open(const std::string&, DeviceKind) { throw SoundError(reason_); }

void UnavailableSoundPlayer::Play(bool, const WhileWaiting&) { throw SoundError(kSoundNotOpenText); }

}  // namespace platform

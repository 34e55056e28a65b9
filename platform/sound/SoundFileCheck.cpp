#include "platform/sound/SoundFileCheck.h"

#include <cstdint>
#include <optional>

#include "platform/sound/MidiLength.h"
#include "platform/sound/MixerSoundPlayer.h"
#include "platform/sound/WaveChunks.h"

namespace platform {

namespace {

struct WaveChunks {
  WaveFormat format;
  std::optional<std::uint32_t> dataBytes;
};

// The format and the size of the samples, from the chunks of a RIFF WAVE
// file; nullopt when the chunks do not add up.
std::optional<WaveChunks> ReadWave(std::string_view bytes) {
  if (!IsRiffWave(bytes)) return std::nullopt;
  WaveChunks wave;
  bool format = false;
  for (const WaveChunk& chunk : WaveChunksOf(bytes)) {
    if (chunk.Claimed > chunk.Held) return std::nullopt;
    if (chunk.Id == "fmt ") {
      if (chunk.Held < 16) return std::nullopt;
      wave.format = ReadWaveFormat(bytes, chunk);
      format = true;
    } else if (chunk.Id == "data") {
      wave.dataBytes = static_cast<std::uint32_t>(chunk.Held);
    }
  }
  if (!format || !wave.dataBytes) return std::nullopt;
  return wave;
}

// Plain PCM and IEEE floats, which every build of the mixer reads; the
// compressed WAV formats are left to the player.
bool IsPlainWave(std::string_view bytes) {
  constexpr std::uint32_t kPcm = 1, kIeeeFloat = 3;
  const std::optional<WaveChunks> wave = ReadWave(bytes);
  if (!wave) return false;
  const WaveFormat& f = wave->format;
  if (f.BytesPerSecond == 0 || f.Channels < 1 || f.Channels > 8) return false;
  const std::uint32_t bits = f.BitsPerSample;
  const bool pcm = f.Tag == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool floats = f.Tag == kIeeeFloat && (bits == 32 || bits == 64);
  if ((!pcm && !floats) || f.Rate == 0 || f.BlockAlign != f.Channels * bits / 8) return false;
  const double seconds = static_cast<double>(*wave->dataBytes) / f.BytesPerSecond;
  return seconds <= static_cast<double>(kMaxSoundLength.count());
}

bool IsShortMidi(std::string_view bytes) {
  const std::optional<double> seconds = MidiSeconds(bytes);
  return seconds && *seconds <= static_cast<double>(kMaxSoundLength.count());
}

}  // namespace

bool LooksPlayable(std::string_view bytes, DeviceKind kind) {
  if (IsPlainWave(bytes)) return true;
  return kind == DeviceKind::Automatic && IsMidi(bytes) && IsShortMidi(bytes);
}

}  // namespace platform

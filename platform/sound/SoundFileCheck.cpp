#include "platform/sound/SoundFileCheck.h"

#include <cstdint>
#include <optional>

#include "platform/sound/MidiLength.h"
#include "platform/sound/MixerSoundPlayer.h"

namespace platform {

namespace {

std::uint32_t Little(std::string_view bytes, std::size_t at, int n) {
  std::uint32_t value = 0;
  for (int i = n - 1; i >= 0; --i)
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

struct WaveChunks {
  std::uint32_t bytesPerSecond = 0;
  std::uint32_t formatTag = 0;
  std::uint32_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t blockAlign = 0;
  std::uint32_t bitsPerSample = 0;
  std::optional<std::uint32_t> dataBytes;
};

// The format and the size of the samples, from the chunks of a RIFF WAVE
// file; nullopt when the chunks do not add up.
std::optional<WaveChunks> ReadWave(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  WaveChunks wave;
  bool format = false;
  std::size_t at = 12;
  while (bytes.size() - at >= 8) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = Little(bytes, at + 4, 4);
    at += 8;
    if (size > bytes.size() - at) return std::nullopt;
    if (id == "fmt ") {
      if (size < 16) return std::nullopt;
      wave.formatTag = Little(bytes, at, 2);
      wave.channels = Little(bytes, at + 2, 2);
      wave.sampleRate = Little(bytes, at + 4, 4);
      wave.bytesPerSecond = Little(bytes, at + 8, 4);
      wave.blockAlign = Little(bytes, at + 12, 2);
      wave.bitsPerSample = Little(bytes, at + 14, 2);
      format = true;
    } else if (id == "data") {
      wave.dataBytes = size;
    }
    at += size + (size & 1);
    if (at > bytes.size()) break;
  }
  if (!format || !wave.dataBytes) return std::nullopt;
  return wave;
}

// Plain PCM and IEEE floats, which every build of the mixer reads; the
// compressed WAV formats are left to the player.
bool IsPlainWave(std::string_view bytes) {
  constexpr std::uint32_t kPcm = 1, kIeeeFloat = 3;
  const std::optional<WaveChunks> wave = ReadWave(bytes);
  if (!wave || wave->bytesPerSecond == 0 || wave->channels < 1 || wave->channels > 8) return false;
  const std::uint32_t bits = wave->bitsPerSample;
  const bool pcm = wave->formatTag == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool floats = wave->formatTag == kIeeeFloat && (bits == 32 || bits == 64);
  if ((!pcm && !floats) || wave->sampleRate == 0 || wave->blockAlign != wave->channels * bits / 8) return false;
  const double seconds = static_cast<double>(*wave->dataBytes) / wave->bytesPerSecond;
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

// PCM wave files: RIFF, a 16-byte fmt chunk, one data chunk.
#pragma once

#include <span>

#include "tools/contentgen/Bytes.h"

namespace contentgen {

struct Sound {
  int rate = 22050;
  std::vector<std::int16_t> samples;  // one channel
};

Bytes EncodeWav(const Sound& sound);

struct WavFile {
  int format = 0;  // 1 is PCM
  int channels = 0;
  int bitsPerSample = 0;
  Sound sound;  // the first channel of 16-bit PCM
};

// Walks the chunks as a player does; throws ContentError when no fmt or data
// chunk is found or the data is not 16-bit PCM.
WavFile DecodeWav(std::span<const std::uint8_t> bytes);

// What is measured of a sound before it ships.
struct SoundFigures {
  double seconds = 0;
  int peak = 0;       // the largest sample size, 0..32768
  double peakDb = 0;  // relative to full scale
  double rmsDb = 0;
  int fullScale = 0;  // samples at +32767 or -32768, a sign of clipping
};

SoundFigures Measure(const Sound& sound);

}  // namespace contentgen

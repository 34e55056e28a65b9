// The chunks of a RIFF WAVE file as their headers give them, for the two
// readers that look into one: the check before the sound system starts,
// which refuses a file whose chunks do not add up, and the length reader,
// which makes the most of a damaged one. Each decides what a chunk that
// claims more than the file holds means.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

struct WaveChunk {
  std::string_view Id;
  std::size_t Body = 0;       // where its bytes start
  std::uint64_t Claimed = 0;  // its size, as its header gives it
  std::size_t Held = 0;       // how many of those bytes the file holds
};

// The fields of a "fmt " chunk that both readers use.
struct WaveFormat {
  std::uint32_t Tag = 0;
  std::uint32_t Channels = 0;
  std::uint32_t Rate = 0;
  std::uint32_t BytesPerSecond = 0;
  std::uint32_t BlockAlign = 0;
  std::uint32_t BitsPerSample = 0;
};

// "RIFF", a size and "WAVE".
bool IsRiffWave(std::string_view bytes);

// Every chunk after the file's header whose own header the bytes hold, in
// order. Only the last can claim more than follows it.
std::vector<WaveChunk> WaveChunksOf(std::string_view bytes);

// A little-endian number of n bytes; what lies past the end reads as zero.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int n);

// Read from the chunk's first 16 bytes, past the end as zero.
WaveFormat ReadWaveFormat(std::string_view bytes, const WaveChunk& fmt);

}  // namespace platform

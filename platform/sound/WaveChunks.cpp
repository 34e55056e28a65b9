/*
 * Walks a RIFF file's chunks by hopping from header to header, noting what each claims against
 * what is there, and decodes little-endian fields without reading past the end of the bytes.
 */
#include "platform/sound/WaveChunks.h"

#include <algorithm>

namespace platform {

bool IsRiffWave(std::string_view bytes) {
  return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

std::vector<WaveChunk> WaveChunksOf(std::string_view bytes) {
  std::vector<WaveChunk> chunks;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    WaveChunk chunk;
    chunk.Id = bytes.substr(at, 4);
    chunk.Claimed = LittleEndian(bytes, at + 4, 4);
    chunk.Body = at + 8;
    // Cut to what the file has left: a chunk claiming 100 bytes with 40 remaining holds 40.
    chunk.Held = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.Claimed, bytes.size() - chunk.Body));
    chunks.push_back(chunk);
    // A chunk of an odd size is followed by a byte of padding.
    const std::uint64_t next = chunk.Body + chunk.Claimed + (chunk.Claimed & 1);
    // The sum is 64-bit, so a claim near 4 GB cannot wrap round and send the walk backwards.
    if (next > bytes.size()) break;
    at = static_cast<std::size_t>(next);
  }
  return chunks;
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int n) {
  std::uint32_t value = 0;
  for (int i = n - 1; i >= 0; --i) {
    const std::size_t byte = at + static_cast<std::size_t>(i);
    // Highest byte first: 44 AC gives 0xAC, then 0xAC44, which is 44100.
    value = (value << 8) | (byte < bytes.size() ? static_cast<std::uint8_t>(bytes[byte]) : 0U);
  }
  return value;
}

WaveFormat ReadWaveFormat(std::string_view bytes, const WaveChunk& fmt) {
  const std::size_t at = fmt.Body;
  return WaveFormat{LittleEndian(bytes, at, 2),     LittleEndian(bytes, at + 2, 2),  LittleEndian(bytes, at + 4, 4),
                    LittleEndian(bytes, at + 8, 4), LittleEndian(bytes, at + 12, 2), LittleEndian(bytes, at + 14, 2)};
}

}  // namespace platform

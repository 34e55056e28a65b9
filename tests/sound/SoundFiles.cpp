#include "tests/sound/SoundFiles.h"

#include <cstdint>

namespace testing_support {

namespace {

void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::size_t SampleCount(std::chrono::milliseconds length, int rate) {
  return static_cast<std::size_t>(length.count()) * static_cast<std::size_t>(rate) / 1000;
}

// Loud enough to be a real sound, so no decoder takes it for silence.
bool HighHalf(std::size_t sample) { return (sample / 50) % 2 == 0; }

}  // namespace

std::string WaveFileBytes(std::chrono::milliseconds length, int rate) {
  const auto samples = SampleCount(length, rate);
  const auto dataBytes = static_cast<std::uint32_t>(samples * 2);
  std::string bytes = "RIFF";
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, 1, 2);  // mono
  PutLittleEndian(bytes, static_cast<std::uint32_t>(rate), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(rate * 2), 4);
  PutLittleEndian(bytes, 2, 2);
  PutLittleEndian(bytes, 16, 2);
  bytes += "data";
  PutLittleEndian(bytes, dataBytes, 4);
  for (std::size_t i = 0; i < samples; ++i) PutLittleEndian(bytes, HighHalf(i) ? 8000 : 0x10000 - 8000, 2);
  return bytes;
}

std::string VoiceFileBytes(std::chrono::milliseconds length, int rate) {
  const auto samples = SampleCount(length, rate);
  std::string bytes = "Creative Voice File\x1A";
  PutLittleEndian(bytes, 26, 2);      // offset of the first block
  PutLittleEndian(bytes, 0x010A, 2);  // version 1.10
  PutLittleEndian(bytes, 0x1129, 2);  // its check word
  bytes.push_back(1);                 // block: sound data
  PutLittleEndian(bytes, static_cast<std::uint32_t>(samples + 2), 3);
  bytes.push_back(static_cast<char>(256 - 1000000 / rate));
  bytes.push_back(0);  // 8-bit unsigned, uncompressed
  for (std::size_t i = 0; i < samples; ++i) bytes.push_back(static_cast<char>(HighHalf(i) ? 0xC0 : 0x40));
  bytes.push_back(0);  // end of the blocks
  return bytes;
}

}  // namespace testing_support

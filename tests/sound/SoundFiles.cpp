/*
 * Builds complete sound files in memory, byte by byte, for the tests to write out. The sizes stand
 * in the headers ahead of the data, so each builder works out its sample count or its whole track
 * first. WAV and voice files store numbers with the low byte first, MIDI files with the high byte
 * first, hence the two helpers.
 */
#include "tests/sound/SoundFiles.h"

#include <cstdint>

namespace testing_support {

namespace {

// Writes the lowest `size` bytes and drops the rest: 0x010A in 2 bytes becomes 0A 01.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Multiplies before dividing and rounds down: 250 ms at 22050 Hz gives 5512 samples.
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
  // The RIFF size leaves out its own first 8 bytes: the headers take 44 bytes, so 36 remain
  // besides the data.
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
  // The low half is -8000 in 16-bit two's complement, 57536 as an unsigned number.
  for (std::size_t i = 0; i < samples; ++i) PutLittleEndian(bytes, HighHalf(i) ? 8000 : 0x10000 - 8000, 2);
  return bytes;
}

std::string VoiceFileBytes(std::chrono::milliseconds length, int rate) {
  const auto samples = SampleCount(length, rate);
  std::string bytes = "Creative Voice File\x1A";
  PutLittleEndian(bytes, 26, 2);      // offset of the first block
  PutLittleEndian(bytes, 0x010A, 2);  // version 1.10
  // The complement of the version plus 0x1234, cut to 16 bits: 0xFEF5 + 0x1234 gives 0x1129.
  PutLittleEndian(bytes, 0x1129, 2);  // its check word
  bytes.push_back(1);                 // block: sound data
  // The block size also counts the rate byte and the format byte that follow it.
  PutLittleEndian(bytes, static_cast<std::uint32_t>(samples + 2), 3);
  // At 22050 Hz this is 256 - 45 = 211, which a decoder reads back as 22222 Hz. Rates below 3907
  // Hz do not fit in the byte.
  bytes.push_back(static_cast<char>(256 - 1000000 / rate));
  bytes.push_back(0);  // 8-bit unsigned, uncompressed
  for (std::size_t i = 0; i < samples; ++i) bytes.push_back(static_cast<char>(HighHalf(i) ? 0xC0 : 0x40));
  bytes.push_back(0);  // end of the blocks
  return bytes;
}

namespace {

void PutBigEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = size - 1; i >= 0; --i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Seven bits a byte, highest group first, with the top bit set on every byte but the last: 960
// becomes 87 40. Zero still takes one byte.
void PutVariable(std::string& bytes, std::uint32_t value) {
  std::string groups(1, static_cast<char>(value & 0x7F));
  while (value >>= 7) groups.insert(groups.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  bytes += groups;
}

}  // namespace

std::string MidiFileBytes(std::uint32_t ticks, std::uint32_t tempo) {
  std::string track;
  if (tempo != 0) {
    // The explicit length is needed because the text begins with a zero byte, which would
    // otherwise end it at once.
    track += std::string("\x00\xFF\x51\x03", 4);
    PutBigEndian(track, tempo, 3);
  }
  track += std::string("\x00\x90\x3C\x64", 4);  // note on
  PutVariable(track, ticks);
  track += std::string("\x3C\x00", 2);  // the same note at velocity 0, under running status: off
  track += std::string("\x00\xFF\x2F\x00", 4);
  std::string bytes = "MThd";
  PutBigEndian(bytes, 6, 4);
  PutBigEndian(bytes, 0, 2);  // one track
  PutBigEndian(bytes, 1, 2);
  PutBigEndian(bytes, 96, 2);  // ticks a quarter note
  bytes += "MTrk";
  PutBigEndian(bytes, static_cast<std::uint32_t>(track.size()), 4);
  return bytes + track;
}

}  // namespace testing_support

/*
 * Converts between samples and the bytes of a wave file in memory, and measures samples. The
 * encoder writes one fixed layout, 16-bit mono with a 44-byte header. The decoder is wider: it
 * steps over chunks it does not know and takes several channels, of which it keeps the first.
 * Measuring needs only a Sound, whether rendered or decoded.
 */
#include "tools/contentgen/Wav.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/contentgen/Image.h"

namespace contentgen {

Bytes EncodeWav(const Sound& sound) {
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  Bytes out;
  PutText(out, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36. With 100 samples it is 236, in a file of 244 bytes.
  PutU32(out, 36 + dataBytes);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<std::uint32_t>(sound.rate));
  PutU32(out, static_cast<std::uint32_t>(sound.rate) * 2);  // bytes a second
  PutU16(out, 2);                                           // bytes a sample frame
  PutU16(out, 16);
  PutText(out, "data");
  PutU32(out, dataBytes);
  // The cast keeps the bit pattern, so -1 is written as 0xFFFF.
  for (std::int16_t s : sound.samples) PutU16(out, static_cast<std::uint16_t>(s));
  return out;
}

WavFile DecodeWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    throw ContentError("not a RIFF WAVE file");
  WavFile file;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = GetU32(bytes, at + 4, "a chunk size");
    const std::uint8_t* id = bytes.data() + at;
    const std::size_t body = at + 8;
    // Checked before any of the chunk's contents are read, so that a size larger than the file
    // cannot lead the sample loop past the end.
    if (body + size > bytes.size()) throw ContentError("wave chunk cut short");
    if (std::memcmp(id, "fmt ", 4) == 0) {
      if (size < 16) throw ContentError("wave fmt chunk too short");
      file.format = static_cast<int>(GetU16(bytes, body, "the format"));
      file.channels = static_cast<int>(GetU16(bytes, body + 2, "the channels"));
      file.sound.rate = static_cast<int>(GetU32(bytes, body + 4, "the rate"));
      file.bitsPerSample = static_cast<int>(GetU16(bytes, body + 14, "the sample size"));
      haveFormat = true;
    } else if (std::memcmp(id, "data", 4) == 0) {
      // The format tells how to step through the samples, so it has to be known by now.
      if (!haveFormat) throw ContentError("wave data before its fmt chunk");
      if (file.format != 1 || file.bitsPerSample != 16 || file.channels < 1)
        throw ContentError("wave data is not 16-bit PCM");
      // Stereo has 4-byte frames, of which the first 2 bytes are read. An unfinished last frame is
      // dropped: 10 bytes of stereo give 2 samples.
      const std::size_t frame = 2 * static_cast<std::size_t>(file.channels);
      for (std::size_t i = body; i + frame <= body + size; i += frame)
        file.sound.samples.push_back(static_cast<std::int16_t>(GetU16(bytes, i, "a sample")));
      return file;
    }
    at = body + size + (size % 2);  // chunks are padded to even sizes
  }
  throw ContentError("wave file without a data chunk");
}

SoundFigures Measure(const Sound& sound) {
  SoundFigures f;
  if (sound.rate > 0) f.seconds = static_cast<double>(sound.samples.size()) / sound.rate;
  double sum = 0;
  for (std::int16_t s : sound.samples) {
    // Taken as int because -32768 has the size 32768, which 16 bits cannot hold.
    const int size = std::abs(static_cast<int>(s));
    if (size > f.peak) f.peak = size;
    if (s == 32767 || s == -32768) ++f.fullScale;
    sum += static_cast<double>(s) * s;
  }
  // Silence has no logarithm, so it gets -200. A level of 32768 is 0 dB and half of that about -6.
  const auto db = [](double level) { return level > 0 ? 20 * std::log10(level / 32768.0) : -200.0; };
  f.peakDb = db(f.peak);
  f.rmsDb = sound.samples.empty() ? -200.0 : db(std::sqrt(sum / static_cast<double>(sound.samples.size())));
  return f;
}

}  // namespace contentgen

#include "platform/sound/StoredSoundLength.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SoundError.h"
#include "platform/sound/WaveChunks.h"

namespace platform {

namespace {

// A view of the bytes that reads numbers of either byte order and never past
// its end: what lies beyond reads as zero.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Size() const { return bytes_.size(); }
  std::uint32_t At(std::size_t at) const { return at < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at]) : 0U; }
  std::uint32_t Little(std::size_t at, int n) const {
    std::uint32_t value = 0;
    for (int i = n - 1; i >= 0; --i) value = (value << 8) | At(at + static_cast<std::size_t>(i));
    return value;
  }
  std::uint32_t Big(std::size_t at, int n) const {
    std::uint32_t value = 0;
    for (int i = 0; i < n; ++i) value = (value << 8) | At(at + static_cast<std::size_t>(i));
    return value;
  }
  std::string_view Text(std::size_t at, std::size_t n) const {
    return at <= bytes_.size() ? bytes_.substr(at, n) : std::string_view();
  }
  // How much of `claimed` bytes from `at` the file really holds.
  std::size_t Held(std::size_t at, std::uint64_t claimed) const {
    if (at >= bytes_.size()) return 0;
    return static_cast<std::size_t>(std::min<std::uint64_t>(claimed, bytes_.size() - at));
  }

 private:
  std::string_view bytes_;
};

void RequirePlayable(std::uint64_t channels, double rate) {
  if (channels == 0) throw SoundError("it has no channels");
  if (!(rate > 0)) throw SoundError("it has a rate of 0 samples a second");
}

// --- WAV ---------------------------------------------------------------------

constexpr std::uint32_t kPcm = 1, kMsAdpcm = 2, kFloat = 3, kALaw = 6, kMuLaw = 7, kImaAdpcm = 0x11,
                        kExtensible = 0xFFFE;

std::optional<double> WaveSeconds(std::string_view bytes) {
  const Bytes in(bytes);
  const WaveChunk* fmt = nullptr;
  const WaveChunk* data = nullptr;
  const std::vector<WaveChunk> chunks = WaveChunksOf(bytes);
  for (const WaveChunk& chunk : chunks) {
    if (chunk.Id == "fmt " && fmt == nullptr)
      fmt = &chunk;
    else if (chunk.Id == "data" && data == nullptr)
      data = &chunk;
  }
  if (fmt == nullptr || fmt->Held < 16 || data == nullptr) return std::nullopt;
  const WaveFormat f = ReadWaveFormat(bytes, *fmt);
  std::uint32_t format = f.Tag;
  const std::uint32_t channels = f.Channels, rate = f.Rate, blockAlign = f.BlockAlign, bits = f.BitsPerSample;
  const std::size_t dataBytes = data->Held;
  RequirePlayable(channels, rate);
  if (format == kExtensible && fmt->Held >= 40) format = in.Little(fmt->Body + 24, 2);
  std::uint64_t frames = 0;
  switch (format) {
    case kPcm:
    case kFloat:
    case kALaw:
    case kMuLaw: {
      const std::uint64_t frameBytes = blockAlign != 0 ? blockAlign : channels * ((bits + 7) / 8);
      if (frameBytes == 0) return std::nullopt;
      frames = dataBytes / frameBytes;
      break;
    }
    case kImaAdpcm:
    case kMsAdpcm: {
      // Each block starts with a header for each channel (4 bytes and one
      // sample for IMA, 7 bytes and two samples for Microsoft's), then packs
      // two samples a byte. A block cut short counts as whole.
      const std::uint32_t headerBytes = format == kImaAdpcm ? 4 : 7, headerSamples = format == kImaAdpcm ? 1 : 2;
      if (blockAlign < headerBytes * channels) return std::nullopt;
      const std::uint64_t perBlock = (blockAlign - headerBytes * channels) * 2 / channels + headerSamples;
      frames = (dataBytes + blockAlign - 1) / blockAlign * perBlock;
      break;
    }
    default: return std::nullopt;  // no kind SDL unpacks
  }
  return static_cast<double>(frames) / rate;
}

// --- AIFF --------------------------------------------------------------------

// The 80-bit floating point number AIFF gives its rate in.
double Extended(const Bytes& in, std::size_t at) {
  const int exponent = static_cast<int>(in.Big(at, 2) & 0x7FFF);
  const double mantissa = static_cast<double>(in.Big(at + 2, 4)) * 4294967296.0 + in.Big(at + 6, 4);
  if (exponent == 0 && mantissa == 0) return 0;
  return std::ldexp(mantissa, exponent - 16383 - 63);
}

std::optional<double> AiffSeconds(const Bytes& in) {
  for (std::size_t at = 12; at + 8 <= in.Size();) {
    const std::uint64_t size = in.Big(at + 4, 4);
    if (in.Text(at, 4) == "COMM") {
      if (in.Held(at + 8, size) < 18) return std::nullopt;
      const std::uint32_t channels = in.Big(at + 8, 2);
      const std::uint32_t frames = in.Big(at + 10, 4);
      const double rate = Extended(in, at + 16);
      RequirePlayable(channels, rate);
      return frames / rate;
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

// --- Creative Voice ------------------------------------------------------------

constexpr std::string_view kVoiceMagic = "Creative Voice File\x1A";

// Its blocks carry sound, silence and the rate in several ways. Silence
// costs a few bytes for up to 65,536 samples, and at a rate other than the
// file's the mixer rescales it, up to that same most.
std::optional<double> VoiceSeconds(const Bytes& in) {
  constexpr std::uint64_t kMostSilence = 65536;
  double rate = 0;
  std::uint32_t rateCode = 0;  // the time constant the rate came from, if it did
  std::uint64_t channels = 1, frames = 0;
  double pendingRate = 0;  // an extended block's rate, for the sound block after it
  std::uint64_t pendingChannels = 1;
  const auto setRate = [&](double r, std::uint64_t c, std::uint32_t code) {
    if (rate > 0) return;
    rate = r;
    channels = c;
    rateCode = code;
  };
  for (std::size_t at = in.Little(20, 2); at < in.Size();) {
    const std::uint32_t type = in.At(at);
    if (type == 0) break;
    const std::uint64_t size = in.Little(at + 1, 3);
    const std::size_t body = at + 4, held = in.Held(body, size);
    switch (type) {
      case 1: {  // sound: time constant, packing, samples
        if (held < 2) break;
        const std::uint32_t code = in.At(body);
        if (pendingRate > 0) {
          setRate(pendingRate, pendingChannels, 0);
        } else {
          setRate(1e6 / (256 - code), 1, code);
        }
        // Packed samples (2 to 4 bits each) count as if the mixer unpacked them.
        frames += (held - 2) * (in.At(body + 1) == 0 ? 1 : 4) / channels;
        break;
      }
      case 2:  // more sound, as before
        frames += held / channels;
        break;
      case 3: {  // silence: a length and a time constant
        if (held < 3) break;
        const std::uint32_t code = in.At(body + 2);
        setRate(1e6 / (256 - code), 1, code);
        frames += code == rateCode ? in.Little(body, 2) + std::uint64_t{1} : kMostSilence;
        break;
      }
      case 8:  // the rate and channels of the next sound block
        if (held < 4) break;
        pendingChannels = in.At(body + 3) + std::uint64_t{1};
        pendingRate = 256e6 / (65536.0 - in.Little(body, 2)) / static_cast<double>(pendingChannels);
        break;
      case 9: {  // sound with its own rate, sample size and channels
        if (held < 12) break;
        const std::uint32_t blockChannels = in.At(body + 5);
        const double blockRate = in.Little(body, 4);
        RequirePlayable(blockChannels, blockRate);
        setRate(blockRate, blockChannels, 0);
        const std::uint64_t sampleBytes = std::max<std::uint32_t>(1, in.At(body + 4) / 8);
        const std::uint32_t coding = in.Little(body + 6, 2);
        frames += (held - 12) * (coding == 0 || coding == 4 ? 1 : 4) / (sampleBytes * channels);
        break;
      }
      default: break;
    }
    at = body + size;
  }
  if (rate <= 0) return std::nullopt;
  return static_cast<double>(frames) / rate;
}

// --- FLAC ----------------------------------------------------------------------

std::uint8_t Crc8(const Bytes& in, std::size_t from, std::size_t to) {
  std::uint32_t crc = 0;
  for (std::size_t i = from; i < to; ++i) {
    crc ^= in.At(i);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80) != 0 ? ((crc << 1) ^ 0x07) & 0xFF : (crc << 1) & 0xFF;
  }
  return static_cast<std::uint8_t>(crc);
}

// The samples of the frame whose header starts at `at`; 0 when no valid
// header starts there. `length` is set to the header's length.
std::uint64_t FrameSamples(const Bytes& in, std::size_t at, std::size_t& length) {
  if (in.At(at) != 0xFF || (in.At(at + 1) & 0xFE) != 0xF8) return 0;
  const std::uint32_t sizeCode = in.At(at + 2) >> 4, rateCode = in.At(at + 2) & 0xF;
  const std::uint32_t channelCode = in.At(at + 3) >> 4, depthCode = (in.At(at + 3) >> 1) & 7;
  if (sizeCode == 0 || rateCode == 15 || channelCode > 10 || depthCode == 3 || (in.At(at + 3) & 1) != 0) return 0;
  // The frame's number, coded as UTF-8 is, in up to seven bytes.
  std::size_t next = at + 4;
  const std::uint32_t lead = in.At(next++);
  int more = 0;
  while (more < 7 && (lead & (0x80U >> more)) != 0) ++more;
  if (more == 1 || more == 8) return 0;
  for (int i = 1; i < more; ++i)
    if ((in.At(next++) & 0xC0) != 0x80) return 0;
  std::uint64_t samples = 0;
  if (sizeCode == 1) {
    samples = 192;
  } else if (sizeCode <= 5) {
    samples = std::uint64_t{576} << (sizeCode - 2);
  } else if (sizeCode == 6) {
    samples = in.At(next++) + std::uint64_t{1};
  } else if (sizeCode == 7) {
    samples = in.Big(next, 2) + std::uint64_t{1};
    next += 2;
  } else {
    samples = std::uint64_t{256} << (sizeCode - 8);
  }
  if (rateCode == 12) next += 1;
  if (rateCode == 13 || rateCode == 14) next += 2;
  if (next >= in.Size() || Crc8(in, at, next) != in.At(next)) return 0;
  length = next + 1 - at;
  return samples;
}

// The count of samples in the stream's header may be missing or wrong, and
// the decoder unpacks every frame there is: the frames are counted, each
// found by its sync code and the checksum of its header. A false find in the
// coded sound can only make the count larger.
std::optional<double> FlacSeconds(const Bytes& in) {
  std::size_t at = 4;
  double rate = -1;
  for (bool last = false; !last && at + 4 <= in.Size();) {
    last = (in.At(at) & 0x80) != 0;
    const std::uint32_t type = in.At(at) & 0x7F, size = in.Big(at + 1, 3);
    if (type == 0 && in.Held(at + 4, size) >= 18) {
      const std::size_t info = at + 4;
      rate = in.Big(info + 10, 3) >> 4;
      RequirePlayable(1, rate);  // the header has no way to say none
    }
    at += 4 + size;
  }
  if (rate < 0) return std::nullopt;
  std::uint64_t samples = 0;
  while (at + 1 < in.Size()) {
    std::size_t length = 1;
    samples += FrameSamples(in, at, length);
    at += length;
  }
  return static_cast<double>(samples) / rate;
}

// --- MP3 -----------------------------------------------------------------------

// The samples and bytes of the MPEG audio frame whose header starts at `at`;
// no samples when no valid header starts there. A frame of free format
// (a bitrate of 0) does not tell its length: its bytes are 0.
struct MpegFrame {
  std::uint64_t Samples = 0;
  double Rate = 0;
  std::size_t Bytes = 0;
};

MpegFrame MpegFrameAt(const Bytes& in, std::size_t at) {
  static constexpr std::uint32_t kKbps[2][3][15] = {
      {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
       {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
       {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
      {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
  static constexpr double kRates[3] = {44100, 48000, 32000};
  if (at + 4 > in.Size()) return {};
  const std::uint32_t h = in.Big(at, 4);
  const std::uint32_t version = (h >> 19) & 3, layerCode = (h >> 17) & 3, bitrate = (h >> 12) & 15,
                      rateCode = (h >> 10) & 3, padding = (h >> 9) & 1;
  if ((h >> 21) != 0x7FF || version == 1 || layerCode == 0 || bitrate == 15 || rateCode == 3) return {};
  const bool mpeg1 = version == 3;
  const std::uint32_t layer = 4 - layerCode;  // 1, 2 or 3
  MpegFrame frame;
  frame.Rate = kRates[rateCode] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
  frame.Samples = layer == 1 ? 384 : layer == 3 && !mpeg1 ? 576 : 1152;
  const double bitsPerSecond = kKbps[mpeg1 ? 0 : 1][layer - 1][bitrate] * 1000.0;
  if (layer == 1) {
    frame.Bytes = (static_cast<std::size_t>(12 * bitsPerSecond / frame.Rate) + padding) * 4;
  } else {
    frame.Bytes = static_cast<std::size_t>(static_cast<double>(frame.Samples) / 8 * bitsPerSecond / frame.Rate) +
                  padding;
  }
  return frame;
}

// Tags before the sound, each "ID3", a version, flags and a length of four
// 7-bit bytes, and perhaps a footer of 10 bytes.
std::size_t AfterId3Tags(const Bytes& in) {
  std::size_t at = 0;
  while (in.Text(at, 3) == "ID3") {
    const std::uint32_t size = (in.At(at + 6) & 0x7F) << 21 | (in.At(at + 7) & 0x7F) << 14 |
                               (in.At(at + 8) & 0x7F) << 7 | (in.At(at + 9) & 0x7F);
    at += 10 + std::size_t{size} + ((in.At(at + 5) & 0x10) != 0 ? 10 : 0);
  }
  return at;
}

// A header's bitrate says nothing of the frames after it, and the decoder
// unpacks every frame it finds: so every frame is counted, at its own rate,
// and bytes between frames are searched a byte at a time, as the decoder
// searches them. A false find can only make the count larger.
std::optional<double> Mp3Seconds(const Bytes& in) {
  double seconds = 0;
  for (std::size_t at = AfterId3Tags(in); at + 4 <= in.Size();) {
    const MpegFrame frame = MpegFrameAt(in, at);
    if (frame.Samples == 0) {
      ++at;
      continue;
    }
    seconds += static_cast<double>(frame.Samples) / frame.Rate;
    at += std::max<std::size_t>(frame.Bytes, 4);
  }
  return seconds;
}

// --- Opus ----------------------------------------------------------------------

// The samples at 48 kHz an Opus packet decodes to, from its first byte (the
// frame's mode and length, and how many frames) and, for many frames, the
// second.
std::uint64_t OpusPacketSamples(const Bytes& in, std::size_t at, std::size_t size) {
  if (size == 0) return 0;
  const std::uint32_t toc = in.At(at), config = toc >> 3;
  // In tenths of a millisecond: SILK 10 to 60 ms, hybrid 10 or 20, CELT 2.5 to 20.
  static constexpr std::uint32_t kSilk[] = {100, 200, 400, 600}, kHybrid[] = {100, 200}, kCelt[] = {25, 50, 100, 200};
  const std::uint32_t tenths = config < 12 ? kSilk[config % 4] : config < 16 ? kHybrid[config % 2] : kCelt[config % 4];
  const std::uint32_t code = toc & 3;
  const std::uint64_t frames = code == 0 ? 1 : code != 3 ? 2 : size > 1 ? (in.At(at + 1) & 0x3F) : 0;
  return frames * tenths * 48 / 10;
}

// --- Vorbis --------------------------------------------------------------------

// The block size of each mode a Vorbis stream's setup header gives: long
// (true) or short. The modes come last, after the codebooks, so they are
// read from the end: the framing bit, then each mode's 41 bits (a block
// flag, a window type and a transform type that are both 0, a mapping),
// then the count of modes less one in 6 bits, which must agree.
std::vector<bool> VorbisModes(const std::string& setup) {
  const auto bit = [&](std::int64_t at) { return (static_cast<std::uint8_t>(setup[at / 8]) >> (at % 8) & 1) != 0; };
  const auto bits = [&](std::int64_t at, int n) {
    std::uint32_t value = 0;
    for (int i = n - 1; i >= 0; --i) value = value << 1 | (bit(at + i) ? 1U : 0U);
    return value;
  };
  std::int64_t framing = static_cast<std::int64_t>(setup.size()) * 8 - 1;
  while (framing >= 0 && !bit(framing)) --framing;
  int found = 0;
  while (found < 64 && framing - 41 * (found + 1) >= 0 && bits(framing - 41 * (found + 1) + 1, 32) == 0) ++found;
  for (int count = found; count > 0; --count) {
    const std::int64_t first = framing - 41 * count;
    if (first < 6 || bits(first - 6, 6) != static_cast<std::uint32_t>(count - 1)) continue;
    std::vector<bool> modes;
    for (int m = 0; m < count; ++m) modes.push_back(bit(first + 41 * m));
    return modes;
  }
  return {};
}

// Each audio packet overlaps the one before it by half of each block: it
// gives a quarter of the last block and a quarter of its own, and the first
// gives nothing.
struct VorbisStream {
  double Rate = 0;
  std::uint64_t Short = 0, Long = 0, Last = 0;
  std::string Setup;
  std::vector<bool> Modes;  // none: each block counts as long
  std::uint64_t Samples = 0;

  void Audio(std::uint32_t first) {
    if ((first & 1) != 0) return;  // no audio packet: the decoder passes it over
    std::uint32_t modeBits = 0;
    while (modeBits < 8 && (std::size_t{1} << modeBits) < Modes.size()) ++modeBits;
    const std::size_t mode = (first >> 1) & ((1U << modeBits) - 1);
    const std::uint64_t block = Modes.empty() || mode >= Modes.size() || Modes[mode] ? Long : Short;
    if (Last != 0) Samples += Last / 4 + block / 4;
    Last = block;
  }
};

// --- Ogg -------------------------------------------------------------------------

// One logical stream of an Ogg file: Opus or Vorbis.
struct OggStream {
  std::uint32_t Serial = 0;
  bool Opus = false;
  std::uint64_t Packets = 0;               // its first two (Opus) or three (Vorbis) are headers
  std::uint64_t Samples = 0, Skipped = 0;  // Opus, at 48 kHz
  VorbisStream Vorbis;

  double Seconds() const {
    if (Opus) return static_cast<double>(Samples - std::min(Samples, Skipped)) / 48000;
    return static_cast<double>(Vorbis.Samples) / Vorbis.Rate;
  }
};

// The stream whose first packet starts at `at`, or none when it is of
// neither kind.
std::optional<OggStream> OggStreamHead(const Bytes& in, std::size_t at, std::uint32_t serial) {
  OggStream stream;
  stream.Serial = serial;
  if (in.Text(at, 8) == "OpusHead") {
    RequirePlayable(in.At(at + 9), 48000);
    stream.Opus = true;
    stream.Skipped = in.Little(at + 10, 2);
  } else if (in.Text(at, 7) == "\x01vorbis") {
    stream.Vorbis.Rate = in.Little(at + 12, 4);
    RequirePlayable(in.At(at + 11), stream.Vorbis.Rate);
    stream.Vorbis.Short = std::uint64_t{1} << (in.At(at + 28) & 15);
    stream.Vorbis.Long = std::uint64_t{1} << (in.At(at + 28) >> 4);
  } else {
    return std::nullopt;
  }
  return stream;
}

// Every packet of every stream in the file is counted, as the decoder
// unpacks every one: the positions pages claim are not looked at, for they
// may lie. Bytes between pages are searched for the next, as the reader
// searches them; a false find can only make the count larger.
std::optional<double> OggSeconds(const Bytes& in) {
  std::vector<OggStream> streams;
  for (std::size_t at = 0; at + 27 <= in.Size();) {
    if (in.Text(at, 4) != "OggS") {
      ++at;
      continue;
    }
    const std::uint32_t serial = in.Little(at + 14, 4), segments = in.At(at + 26);
    const bool continued = (in.At(at + 5) & 1) != 0;
    auto stream = std::find_if(streams.begin(), streams.end(), [&](const OggStream& s) { return s.Serial == serial; });
    // A packet is counted where it starts: its first segment holds what tells its length.
    std::size_t next = at + 27 + segments;
    // A plain count: clang's checks of the standard library's iota views reject this loop.
    bool starts = !continued;
    for (std::uint32_t i = 0; i < segments; ++i) {
      const std::uint32_t lacing = in.At(at + 27 + i);
      if (starts && stream == streams.end())
        if (std::optional<OggStream> head = OggStreamHead(in, next, serial)) {
          streams.push_back(std::move(*head));
          stream = streams.end() - 1;
        }
      if (stream != streams.end()) {
        if (starts) ++stream->Packets;
        if (stream->Opus && starts && stream->Packets > 2) {
          stream->Samples += OpusPacketSamples(in, next, lacing);
        } else if (!stream->Opus && stream->Packets == 3) {
          stream->Vorbis.Setup += in.Text(next, lacing);
          if (lacing < 255) stream->Vorbis.Modes = VorbisModes(stream->Vorbis.Setup);
        } else if (!stream->Opus && starts && stream->Packets > 3) {
          stream->Vorbis.Audio(in.At(next));
        }
      }
      next += lacing;
      starts = lacing < 255;
    }
    at = next;
  }
  if (streams.empty()) return std::nullopt;
  double seconds = 0;
  for (const OggStream& stream : streams) seconds += stream.Seconds();
  return seconds;
}

}  // namespace

StoredSoundLength StoredSoundSeconds(std::string_view bytes) {
  const Bytes in(bytes);
  const std::string_view riff = in.Text(0, 4), form = in.Text(8, 4);
  if (riff == "RIFF" && form == "WAVE") return {true, WaveSeconds(bytes)};
  if (riff == "FORM" && (form == "AIFF" || form == "AIFC")) return {true, AiffSeconds(in)};
  if (in.Text(0, kVoiceMagic.size()) == kVoiceMagic) return {true, VoiceSeconds(in)};
  if (riff == "fLaC") return {true, FlacSeconds(in)};
  if (riff == "OggS" && (in.Text(28, 8) == "OpusHead" || in.Text(28, 7) == "\x01vorbis")) return {true, OggSeconds(in)};
  if (in.Text(0, 3) == "ID3" || MpegFrameAt(in, 0).Samples != 0) return {true, Mp3Seconds(in)};
  return {};
}

}  // namespace platform

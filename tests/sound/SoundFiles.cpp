/*
 * Builds small sound files in memory for tests, appending each format's fields one by one to a
 * string that is returned as the whole file. The helpers that append numbers in either byte order
 * carry nearly all the fields, and one square wave supplies the loud samples. Sizes are worked out
 * ahead of the data they announce, or the data is built first and measured. Checksums cover bytes
 * already in the string, so a field added, moved or widened has to keep its place before the
 * checksum and be counted in the size.
 */
#include "tests/sound/SoundFiles.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace testing_support {

namespace {

// Keeps only the lowest size bytes of the value and drops the rest without notice; size may be at
// most 4, as a wider shift of 32 bits is undefined. A negative sample is passed as its two's
// complement: 0x10000 - 8000 is 0xE0C0, goes out as C0 E0 and reads back as -8000.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Multiplies before it divides, so short lengths keep their precision: 40 ms at 22050 Hz is 882000
// / 1000 = 882 samples. A fraction of a sample is cut off.
std::size_t SampleCount(std::chrono::milliseconds length, int rate) {
  return static_cast<std::size_t>(length.count()) * static_cast<std::size_t>(rate) / 1000;
}

// Loud enough to be a real sound, so no decoder takes it for silence.
bool HighHalf(std::size_t sample) { return (sample / 50) % 2 == 0; }

}  // namespace

// The header is 44 bytes with every field at a fixed place, and SoundFileCheckTest patches it by
// offset (20 for the format tag, 34 for the bits a sample). A field put in or moved here would
// make those patches hit the wrong bytes.
std::string WaveFileBytes(std::chrono::milliseconds length, int rate) {
  const auto samples = SampleCount(length, rate);
  const auto dataBytes = static_cast<std::uint32_t>(samples * 2);
  std::string bytes = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's header make 36. With 1764 bytes of data it is 1800.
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
  // The block's length counts the rate byte and the codec byte as well as the samples.
  PutLittleEndian(bytes, static_cast<std::uint32_t>(samples + 2), 3);
  // The rate is kept as one byte of 256 less the microseconds a sample: 8000 Hz gives 256 - 125 =
  // 131. Other rates are rounded, so 11025 Hz gives 166, which reads back as about 11111 Hz. Below
  // 3906 Hz the result no longer fits the byte.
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

// Writes MIDI's variable-length number: groups of seven bits, highest first, with the top bit set
// on all but the last. 96 is the single byte 60 and 200 becomes 81 48; zero still gives one byte.
void PutVariable(std::string& bytes, std::uint32_t value) {
  std::string groups(1, static_cast<char>(value & 0x7F));
  while (value >>= 7) groups.insert(groups.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  bytes += groups;
}

}  // namespace

// The track is built first because its chunk states its size. The note lasts ticks / 96 quarter
// notes of tempo microseconds each. A tempo of 0 leaves the tempo event out, and MIDI's default of
// 500,000 applies, so 96 ticks last half a second.
std::string MidiFileBytes(std::uint32_t ticks, std::uint32_t tempo) {
  std::string track;
  if (tempo != 0) {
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

namespace {

std::string VoiceHeader() {
  std::string bytes = "Creative Voice File\x1A";
  PutLittleEndian(bytes, 26, 2);
  PutLittleEndian(bytes, 0x0114, 2);                         // version 1.20, which has the block of its own rate
  PutLittleEndian(bytes, (~0x0114U + 0x1234U) & 0xFFFF, 2);  // its check word
  return bytes;
}

void PutSquareWave(std::string& bytes, std::size_t samples) {
  for (std::size_t i = 0; i < samples; ++i) bytes.push_back(static_cast<char>(HighHalf(i) ? 0xC0 : 0x40));
}

// FLAC's frame header checksum, over everything from the given offset to the string's end. It has
// to be taken before its own byte is appended.
std::uint8_t Crc8(const std::string& bytes, std::size_t from) {
  std::uint32_t crc = 0;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    crc ^= static_cast<std::uint8_t>(bytes[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80) != 0 ? ((crc << 1) ^ 0x07) & 0xFF : (crc << 1) & 0xFF;
  }
  return static_cast<std::uint8_t>(crc);
}

// FLAC's checksum of a whole frame. Each byte enters at the top of the 16 bits, so the result is
// stored high byte first.
std::uint16_t Crc16(const std::string& bytes, std::size_t from) {
  std::uint32_t crc = 0;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    crc ^= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i])) << 8;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000) != 0 ? ((crc << 1) ^ 0x8005) & 0xFFFF : (crc << 1) & 0xFFFF;
  }
  return static_cast<std::uint16_t>(crc);
}

}  // namespace

// Uses the block type that holds the rate as a full 32-bit number, so rates the one-byte time
// constant can only round are stored exactly.
std::string VoiceFileBytesAtRate(std::uint32_t samples, std::uint32_t rate) {
  std::string bytes = VoiceHeader();
  bytes.push_back(9);
  // Twelve bytes stand before the samples in the block: 4 of rate, 1 of bits, 1 of channels, 2 of
  // codec and 4 reserved. The length has three bytes, so samples + 12 must stay below 2^24.
  PutLittleEndian(bytes, samples + 12, 3);
  PutLittleEndian(bytes, rate, 4);
  bytes.push_back(8);            // bits a sample
  bytes.push_back(1);            // channels
  PutLittleEndian(bytes, 0, 2);  // 8-bit unsigned
  PutLittleEndian(bytes, 0, 4);
  PutSquareWave(bytes, samples);
  bytes.push_back(0);
  return bytes;
}

// A hundred audible samples, then blocks of silence that take 7 bytes each but play for long:
// about 65536 periods of 255 microseconds, or 16.7 seconds. The playing time therefore can't be
// judged from the file's size.
std::string VoiceSilenceBytes(std::uint32_t blocks) {
  std::string bytes = VoiceHeader();
  bytes.push_back(1);
  PutLittleEndian(bytes, 100 + 2, 3);
  bytes.push_back(1);  // time constant 1: 1,000,000 / 255 Hz (the mixer takes 0 for no rate)
  bytes.push_back(0);
  PutSquareWave(bytes, 100);
  for (std::uint32_t b = 0; b < blocks; ++b) {
    bytes.push_back(3);
    PutLittleEndian(bytes, 3, 3);
    PutLittleEndian(bytes, 0xFFFF, 2);
    bytes.push_back(1);
  }
  bytes.push_back(0);
  return bytes;
}

std::string ImaAdpcmWaveBytes(std::uint32_t blocks, std::uint32_t rate) {
  // Each block opens with 4 bytes that hold the first sample, and the other 252 bytes hold two
  // samples each: 1 + 252 * 2 = 505. The two constants must change together.
  constexpr std::uint32_t kBlock = 256, kSamplesPerBlock = 505;
  std::string bytes = "RIFF";
  PutLittleEndian(bytes, 4 + 28 + 8 + blocks * kBlock, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 20, 4);
  PutLittleEndian(bytes, 0x11, 2);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, rate, 4);
  // Widened to 64 bits because the product can pass 32 bits before the division. At 22050 Hz it
  // gives 11177 bytes a second.
  PutLittleEndian(bytes, static_cast<std::uint32_t>(std::uint64_t{rate} * kBlock / kSamplesPerBlock), 4);
  PutLittleEndian(bytes, kBlock, 2);
  PutLittleEndian(bytes, 4, 2);
  PutLittleEndian(bytes, 2, 2);
  PutLittleEndian(bytes, kSamplesPerBlock, 2);
  bytes += "data";
  PutLittleEndian(bytes, blocks * kBlock, 4);
  for (std::uint32_t b = 0; b < blocks; ++b) {
    PutLittleEndian(bytes, 0, 2);  // the first sample
    bytes.push_back(40);           // the step
    bytes.push_back(0);
    // Both halves of 0x77 are the largest step up and both halves of 0xFF the largest step down,
    // so the sound swings every eight samples instead of drifting to one side.
    for (std::uint32_t i = 4; i < kBlock; ++i) bytes.push_back(static_cast<char>(i % 8 < 4 ? 0x77 : 0xFF));
  }
  return bytes;
}

// Each frame lasts 1152 samples, 36 ms at 32 kHz, whatever its bitrate. When firstKbps differs
// from kbps, a length reckoned from the first header and the file's size comes out wrong.
std::string SilentMp3Bytes(std::uint32_t frames, std::uint32_t kbps, std::uint32_t firstKbps) {
  constexpr std::uint32_t kLayer3Kbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  std::string bytes;
  for (std::uint32_t f = 0; f < frames; ++f) {
    const std::uint32_t rate = f == 0 ? firstKbps : kbps;
    // The header stores the bitrate's place in the table, so both rates must be nonzero entries of
    // it. 128 is at 9, which gives the header FFFB98C0 and a frame of 144 * 128 / 32 = 576 bytes,
    // 4 of them the header.
    const auto index = static_cast<std::uint32_t>(std::find(std::begin(kLayer3Kbps), std::end(kLayer3Kbps), rate) -
                                                  std::begin(kLayer3Kbps));
    // Sync, MPEG-1, Layer III, no checksum; the bitrate, 32 kHz; mono.
    PutBigEndian(bytes, 0xFFFB0000U | index << 12 | 2U << 10 | 0xC0U, 4);
    // Side information of zeros: no granule holds any sound.
    bytes += std::string(144 * rate / 32 - 4, '\0');
  }
  return bytes;
}

namespace {

// Ogg's checksum starts at zero, takes the high bit first and isn't inverted at the end, so the
// common CRC-32 of zip files can't stand in for it.
std::uint32_t OggCrc(const std::string& page) {
  std::uint32_t crc = 0;
  for (const char c : page) {
    crc ^= static_cast<std::uint32_t>(static_cast<std::uint8_t>(c)) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000U) != 0 ? (crc << 1) ^ 0x04C11DB7U : crc << 1;
  }
  return crc;
}

// One page of whole packets, each under 255 bytes.
std::string OggPage(std::uint32_t sequence, std::uint8_t type, std::uint64_t granule,
                    const std::vector<std::string>& packets) {
  std::string page = "OggS";
  page.push_back(0);
  page.push_back(static_cast<char>(type));
  PutLittleEndian(page, static_cast<std::uint32_t>(granule), 4);
  PutLittleEndian(page, static_cast<std::uint32_t>(granule >> 32), 4);
  PutLittleEndian(page, 0x574F4F4C, 4);
  PutLittleEndian(page, sequence, 4);
  // The checksum is reckoned with its own field at zero; the real value is written over these
  // bytes, at offset 22, once the page is complete.
  PutLittleEndian(page, 0, 4);
  page.push_back(static_cast<char>(packets.size()));
  // One size byte a packet is enough only below 255, since 255 tells the reader that the packet
  // goes on. The count is one byte too, so a page takes at most 255 packets.
  for (const std::string& p : packets) page.push_back(static_cast<char>(p.size()));
  for (const std::string& p : packets) page += p;
  const std::uint32_t crc = OggCrc(page);
  for (int i = 0; i < 4; ++i) page[22 + static_cast<std::size_t>(i)] = static_cast<char>((crc >> (8 * i)) & 0xFF);
  return page;
}

}  // namespace

// Each packet is nothing but its toc byte, whose top five bits choose the frame's length. The
// positions count one frame a packet, so the low two bits of toc, which tell the number of frames,
// must be zero.
std::string OpusFileBytes(std::uint32_t packets, std::uint8_t toc) {
  constexpr std::uint32_t kPreSkip = 312;
  std::string head = "OpusHead";
  head.push_back(1);  // version
  head.push_back(1);  // mono
  PutLittleEndian(head, kPreSkip, 2);
  PutLittleEndian(head, 48000, 4);
  PutLittleEndian(head, 0, 2);  // gain
  head.push_back(0);            // mapping family
  std::string tags = "OpusTags";
  PutLittleEndian(tags, 0, 4);  // vendor
  PutLittleEndian(tags, 0, 4);  // comments
  // Type 2 marks the stream's first page, which holds the identification alone. The headers take
  // pages 0 and 1, so the sound starts at sequence 2.
  std::string bytes = OggPage(0, 2, 0, {head}) + OggPage(1, 0, 0, {tags});
  constexpr std::uint32_t kPerPage = 200;
  static constexpr std::uint32_t kTenths[] = {100, 200, 400, 600, 100, 200, 400, 600, 100, 200, 400,
                                              600, 100, 200, 100, 200, 25,  50,  100, 200, 25,  50,
                                              100, 200, 25,  50,  100, 200, 25,  50,  100, 200};
  // From tenths of a millisecond to samples at 48 kHz, the clock Opus counts in: 200 gives 960.
  // Fifty such packets end at position 48000 and play 47688 samples after the pre-skip.
  const std::uint64_t perPacket = kTenths[toc >> 3] * 48 / 10;
  for (std::uint32_t sent = 0, sequence = 2; sent < packets; ++sequence) {
    // 450 packets make pages of 200, 200 and 50, and just the last gets type 4, the end of the
    // stream. With no packets the file ends after its headers.
    const std::uint32_t n = std::min(kPerPage, packets - sent);
    sent += n;
    // The position counts the samples the pre-skip drops, too.
    bytes += OggPage(sequence, sent == packets ? 4 : 0, sent * perPacket,
                     std::vector<std::string>(n, std::string(1, static_cast<char>(toc))));
  }
  return bytes;
}

// Every page has position 0, so the length can't be read from the last page and has to be added up
// from the packets' block sizes. The setup packet holds its modes but no codebooks, so it serves a
// reader that counts blocks, not one that decodes sound.
std::string VorbisFileBytes(std::uint32_t packets, std::uint32_t rate) {
  std::string ident = "\x01vorbis";
  PutLittleEndian(ident, 0, 4);  // version
  ident.push_back(1);            // mono
  PutLittleEndian(ident, rate, 4);
  ident += std::string(12, '\0');            // bitrates
  ident.push_back(static_cast<char>(0xB8));  // blocks of 256 and 2048 samples
  ident.push_back(1);
  std::string comment = "\x03vorbis";
  comment += std::string(8, '\0');
  comment.push_back(1);
  // The setup's end: two modes (a short and a long block), then the framing bit.
  std::vector<bool> bits;
  // Vorbis packs its fields from the lowest bit of each byte upwards, so the lowest bit of a value
  // goes first.
  const auto put = [&bits](std::uint32_t value, int n) {
    for (int i = 0; i < n; ++i) bits.push_back(((value >> i) & 1) != 0);
  };
  // The number of modes is stored less one, so 1 stands for two.
  put(1, 6);
  // A mode takes 41 bits: the block flag, 16 each for window and transform type, and 8 for the
  // mapping. With the count and the framing bit that makes 6 + 82 + 1 = 89 bits, rounded up to 12
  // bytes.
  for (std::uint32_t flag : {0U, 1U}) {
    put(flag, 1);
    put(0, 32);
    put(0, 8);
  }
  put(1, 1);
  std::string setup = "\x05vorbis";
  setup += std::string((bits.size() + 7) / 8, '\0');
  for (std::size_t i = 0; i < bits.size(); ++i)
    if (bits[i]) setup[7 + i / 8] = static_cast<char>(setup[7 + i / 8] | (1 << (i % 8)));
  std::string bytes = OggPage(0, 2, 0, {ident}) + OggPage(1, 0, 0, {comment, setup});
  for (std::uint32_t sent = 0, sequence = 2; sent < packets; ++sequence) {
    const std::uint32_t n = std::min(200U, packets - sent);
    sent += n;
    // In the byte 2 the lowest bit is 0 for a sound packet and the next bit picks mode 1, the long
    // block. One bit is enough for the mode because there are two.
    bytes += OggPage(sequence, sent == packets ? 4 : 0, 0, std::vector<std::string>(n, std::string(1, '\x02')));
  }
  return bytes;
}

// With jumpsBack the last row sends the song to its start again, so it has no end of its own.
// Without it the pattern plays once: 64 rows of 6 ticks, 7.68 seconds at the default 50 ticks a
// second.
std::string TrackerModuleBytes(bool jumpsBack) {
  std::string bytes(20, '\0');  // the title
  // Sample 1: 16 words at full volume, looping over one word; the other 30 empty.
  bytes += std::string(22, '\0');
  // Sizes in the sample header count words of two bytes, so 16 stands for the 32 bytes of sound
  // appended at the very end.
  PutBigEndian(bytes, 16, 2);
  bytes.push_back(0);
  bytes.push_back(64);
  PutBigEndian(bytes, 0, 2);
  PutBigEndian(bytes, 1, 2);
  bytes += std::string(30 * 30, '\0');
  bytes.push_back(1);               // the song: one position
  bytes.push_back(127);             // restart
  bytes += std::string(128, '\0');  // every position plays pattern 0
  bytes += "M.K.";
  std::string pattern(64 * 4 * 4, '\0');
  // Row 0, channel 0: sample 1 at C-2, speed 6. Row 63, channel 1: jump to position 0.
  pattern[0] = 0x01;
  // The note's period is spread over two bytes: 1 from the first and AC here make 0x1AC, or 428.
  // The next byte holds the sample's number in its high half and the effect in its low half.
  pattern[1] = static_cast<char>(0xAC);
  pattern[2] = 0x1F;
  pattern[3] = 6;
  // A row is 16 bytes, four for each of the four channels, so row 63 starts at 1008, channel 1 at
  // 1012 and its effect byte is 1014. The effect's parameter stays zero, which names position 0.
  if (jumpsBack) pattern[63 * 16 + 4 + 2] = 0x0B;
  bytes += pattern;
  for (int i = 0; i < 32; ++i) bytes.push_back(static_cast<char>(i * 8));
  return bytes;
}

std::string FlacFileBytes(std::uint32_t frames, std::uint32_t frameSamples, std::uint32_t rate, bool lengthKnown) {
  std::string bytes = "fLaC";
  bytes.push_back(static_cast<char>(0x80));  // the last metadata block, and the stream's information
  PutBigEndian(bytes, 34, 3);
  // Smallest and largest block are the same, which fits the fixed block size the frame headers
  // declare and lets them carry a frame number instead of a sample number.
  PutBigEndian(bytes, frameSamples, 2);
  PutBigEndian(bytes, frameSamples, 2);
  PutBigEndian(bytes, 0, 3);
  PutBigEndian(bytes, 0, 3);
  // A total of zero is FLAC's way to say the length is unknown, so the reader has to find it from
  // the frames.
  const std::uint64_t total = lengthKnown ? std::uint64_t{frames} * frameSamples : 0;
  // 20 bits of rate, 3 of channels less one, 5 of bits a sample less one, 36 of samples.
  const std::uint64_t packed = std::uint64_t{rate} << 44 | std::uint64_t{0} << 41 | std::uint64_t{15} << 36 | total;
  PutBigEndian(bytes, static_cast<std::uint32_t>(packed >> 32), 4);
  PutBigEndian(bytes, static_cast<std::uint32_t>(packed & 0xFFFFFFFF), 4);
  bytes += std::string(16, '\0');  // no checksum of the sound
  for (std::uint32_t f = 0; f < frames; ++f) {
    const std::size_t start = bytes.size();
    bytes.push_back(static_cast<char>(0xFF));
    bytes.push_back(static_cast<char>(0xF8));
    bytes.push_back(static_cast<char>(0x70));  // the frame's size after its number; the stream's rate
    bytes.push_back(static_cast<char>(0x08));  // mono, 16 bits
    // The frame number is coded as in UTF-8: one byte below 128, else two, so 200 becomes C3 88.
    // Two bytes reach 2047, so frames must not pass 2048.
    if (f < 0x80) {
      bytes.push_back(static_cast<char>(f));
    } else {
      bytes.push_back(static_cast<char>(0xC0 | (f >> 6)));
      bytes.push_back(static_cast<char>(0x80 | (f & 0x3F)));
    }
    PutBigEndian(bytes, frameSamples - 1, 2);
    bytes.push_back(static_cast<char>(Crc8(bytes, start)));
    bytes.push_back(0);  // one value for the whole frame
    PutBigEndian(bytes, f % 2 == 0 ? 8000 : 0x10000 - 8000, 2);
    // Taken over the whole frame, header checksum included, before these two bytes are appended.
    PutBigEndian(bytes, Crc16(bytes, start), 2);
  }
  return bytes;
}

std::string AiffFileBytes(std::uint32_t frames, std::uint32_t rate, std::uint32_t channels) {
  const std::uint32_t dataBytes = frames * channels * 2;
  std::string bytes = "FORM";
  // Counts the 4 bytes of AIFF, the common chunk of 8 + 18 and the 16 bytes ahead of the samples
  // in the sound chunk.
  PutBigEndian(bytes, 4 + 26 + 16 + dataBytes, 4);
  bytes += "AIFFCOMM";
  PutBigEndian(bytes, 18, 4);
  PutBigEndian(bytes, channels, 2);
  PutBigEndian(bytes, frames, 4);
  PutBigEndian(bytes, 16, 2);
  // The rate as an 80-bit floating point number.
  int top = 31;
  while (top > 0 && (rate >> top) == 0) --top;
  // The exponent is the place of the highest set bit plus 16383, and the mantissa is the rate
  // shifted until that bit is on top. 44100 has bit 15 on top, which gives 400E and AC440000. A
  // rate of zero comes out as all zeros.
  PutBigEndian(bytes, rate == 0 ? 0 : 16383 + static_cast<std::uint32_t>(top), 2);
  PutBigEndian(bytes, rate << (31 - top), 4);
  PutBigEndian(bytes, 0, 4);
  bytes += "SSND";
  PutBigEndian(bytes, 8 + dataBytes, 4);
  PutBigEndian(bytes, 0, 4);
  PutBigEndian(bytes, 0, 4);
  for (std::uint32_t i = 0; i < frames * channels; ++i) PutBigEndian(bytes, HighHalf(i) ? 8000 : 0x10000 - 8000, 2);
  return bytes;
}

// Length is given in frames, one sample for each channel. The square wave counts single samples
// across the channels, so in stereo it turns over every 25 frames instead of 50.
std::string WaveFileBytesOfChannels(std::uint32_t frames, std::uint32_t rate, std::uint32_t channels) {
  const std::uint32_t dataBytes = frames * channels * 2;
  std::string bytes = "RIFF";
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, channels, 2);
  PutLittleEndian(bytes, rate, 4);
  // Bytes a second are the rate times the block alignment: 44100 Hz in stereo gives 176400, with
  // blocks of 4 bytes.
  PutLittleEndian(bytes, rate * channels * 2, 4);
  PutLittleEndian(bytes, channels * 2, 2);
  PutLittleEndian(bytes, 16, 2);
  bytes += "data";
  PutLittleEndian(bytes, dataBytes, 4);
  for (std::uint32_t i = 0; i < frames * channels; ++i) PutLittleEndian(bytes, HighHalf(i) ? 8000 : 0x10000 - 8000, 2);
  return bytes;
}

}  // namespace testing_support

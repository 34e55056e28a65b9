#include "platform/sound/MidiLength.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace platform {

namespace {

constexpr double kDefaultTempo = 500'000;  // microseconds a quarter note, until a tempo event says otherwise

class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  bool Has(std::size_t n) const { return bytes_.size() - at_ >= n; }
  bool AtEnd() const { return at_ >= bytes_.size(); }
  std::uint32_t Big(int n) {
    std::uint32_t value = 0;
    for (int i = 0; i < n; ++i) value = (value << 8) | Byte();
    return value;
  }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(bytes_[at_++]); }
  // A variable-length number: seven bits a byte, at most four bytes.
  std::optional<std::uint32_t> Variable() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      if (!Has(1)) return std::nullopt;
      const std::uint8_t b = Byte();
      value = (value << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return value;
    }
    return std::nullopt;
  }
  bool Skip(std::size_t n) {
    if (!Has(n)) return false;
    at_ += n;
    return true;
  }
  std::string_view Take(std::size_t n) {
    std::string_view part = bytes_.substr(at_, n);
    at_ += n;
    return part;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// The standard MIDI file inside a RIFF "RMID" file, or the bytes themselves.
std::string_view StandardFile(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "RMID") return bytes;
  Bytes riff(bytes.substr(12));
  while (riff.Has(8)) {
    const std::string_view id = riff.Take(4);
    const std::uint32_t size = riff.Big(1) | riff.Big(1) << 8 | riff.Big(1) << 16 | riff.Big(1) << 24;
    if (id == "data") return riff.Has(size) ? riff.Take(size) : std::string_view();
    if (!riff.Skip(size + (size & 1))) break;
  }
  return {};
}

// Reads one track's events; records its tempo changes and returns its length in ticks.
std::optional<std::uint64_t> TrackTicks(std::string_view track, std::map<std::uint64_t, double>& tempos) {
  Bytes in(track);
  std::uint64_t tick = 0;
  std::uint8_t status = 0;
  while (!in.AtEnd()) {
    const std::optional<std::uint32_t> delta = in.Variable();
    if (!delta || !in.Has(1)) return std::nullopt;
    tick += *delta;
    std::uint8_t b = in.Byte();
    if (b == 0xFF) {
      if (!in.Has(1)) return std::nullopt;
      const std::uint8_t type = in.Byte();
      const std::optional<std::uint32_t> length = in.Variable();
      if (!length || !in.Has(*length)) return std::nullopt;
      if (type == 0x2F) return tick;  // end of track
      if (type == 0x51 && *length == 3) {
        tempos[tick] = in.Big(3);
      } else {
        in.Skip(*length);
      }
      continue;
    }
    if (b == 0xF0 || b == 0xF7) {
      const std::optional<std::uint32_t> length = in.Variable();
      if (!length || !in.Skip(*length)) return std::nullopt;
      continue;
    }
    std::size_t dataBytes = 0;
    if (b & 0x80) {
      if (b >= 0xF0) return std::nullopt;  // no other system message belongs in a file
      status = b;
    } else if (status == 0) {
      return std::nullopt;  // data with no running status to belong to
    } else {
      dataBytes = 1;  // running status: the byte read was the first data byte
    }
    const int kind = status >> 4;
    dataBytes = (kind == 0xC || kind == 0xD ? 1 : 2) - dataBytes;
    if (!in.Skip(dataBytes)) return std::nullopt;
  }
  return tick;
}

}  // namespace

bool IsMidi(std::string_view bytes) {
  const std::string_view file = StandardFile(bytes);
  return file.size() >= 4 && file.substr(0, 4) == "MThd";
}

std::optional<double> MidiSeconds(std::string_view bytes) {
  Bytes in(StandardFile(bytes));
  if (!in.Has(14) || in.Take(4) != "MThd") return std::nullopt;
  const std::uint32_t headerSize = in.Big(4);
  if (headerSize < 6 || !in.Has(headerSize)) return std::nullopt;
  in.Big(2);  // format
  const std::uint32_t tracks = in.Big(2);
  const std::uint32_t division = in.Big(2);
  in.Skip(headerSize - 6);
  if (division == 0) return std::nullopt;

  std::map<std::uint64_t, double> tempos;
  std::uint64_t lastTick = 0;
  for (std::uint32_t t = 0; t < tracks; ++t) {
    if (!in.Has(8) || in.Take(4) != "MTrk") return std::nullopt;
    const std::uint32_t size = in.Big(4);
    if (!in.Has(size)) return std::nullopt;
    const std::optional<std::uint64_t> ticks = TrackTicks(in.Take(size), tempos);
    if (!ticks) return std::nullopt;
    lastTick = std::max(lastTick, *ticks);
  }

  if (division & 0x8000) {                                 // SMPTE: frames a second and ticks a frame, no tempo
    if ((division & 0xFF) == 0) return std::nullopt;       // no ticks a frame: no time passes, or all of it
    const double framesPerSecond = 256 - (division >> 8);  // the high byte is minus the rate
    return static_cast<double>(lastTick) / (framesPerSecond * (division & 0xFF));
  }
  double seconds = 0;
  double tempo = kDefaultTempo;
  std::uint64_t at = 0;
  for (const auto& [tick, next] : tempos) {
    if (tick >= lastTick) break;
    seconds += static_cast<double>(tick - at) * tempo / 1e6 / division;
    at = tick;
    tempo = next;
  }
  return seconds + static_cast<double>(lastTick - at) * tempo / 1e6 / division;
}

}  // namespace platform

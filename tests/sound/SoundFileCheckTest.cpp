// What the header alone tells of a sound, held against what the real player
// on SDL's dummy device makes of the same bytes: a file the check passes
// must open, and the check must pass the kinds of sound the game ships.
#include "platform/sound/SoundFileCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/sound/MixerSoundPlayer.h"
#include "platform/sound/SoundSystem.h"
#include "tests/sound/SoundFiles.h"
#include "tests/support/TestFiles.h"

namespace {

using namespace std::chrono_literals;
using platform::DeviceKind;
using testing_support::MidiFileBytes;
using testing_support::VoiceFileBytes;
using testing_support::WaveFileBytes;

std::string Patched(std::string bytes, std::size_t at, std::string_view with) {
  bytes.replace(at, with.size(), with);
  return bytes;
}

// Offsets into WaveFileBytes' header.
constexpr std::size_t kFormatTag = 20, kSampleRate = 24, kByteRate = 28, kBlockAlign = 32, kBitsPerSample = 34;

struct Case {
  const char* name;
  std::string bytes;
  DeviceKind kind;
  bool looksPlayable;
};

TEST(SoundFileCheckTest, PassesOnlyWhatThePlayerTakes) {
  const std::string wave = WaveFileBytes(40ms);
  const Case cases[] = {
      {"wave on the wave device", wave, DeviceKind::WaveAudio, true},
      {"wave on any device", wave, DeviceKind::Automatic, true},
      {"MIDI", MidiFileBytes(96), DeviceKind::Automatic, true},
      // Left to the player, which decides with its own words.
      {"MIDI on the wave device", MidiFileBytes(96), DeviceKind::WaveAudio, false},
      {"MIDI past the longest sound", MidiFileBytes(96 * 2 * 301), DeviceKind::Automatic, false},
      {"damaged MIDI", MidiFileBytes(96).substr(0, 25), DeviceKind::Automatic, false},
      {"voice file", VoiceFileBytes(40ms), DeviceKind::Automatic, false},
      {"empty", "", DeviceKind::Automatic, false},
      {"no format chunk", std::string("RIFF\x10\x00\x00\x00WAVEjunk", 16), DeviceKind::Automatic, false},
      {"data cut short", wave.substr(0, wave.size() - 10), DeviceKind::Automatic, false},
      {"compressed samples", Patched(wave, kFormatTag, std::string("\x55\x00", 2)), DeviceKind::Automatic, false},
      {"twelve bits a sample", Patched(wave, kBitsPerSample, std::string("\x0c\x00", 2)), DeviceKind::Automatic, false},
      {"no sample rate", Patched(wave, kSampleRate, std::string(4, '\0')), DeviceKind::Automatic, false},
      {"no block alignment", Patched(wave, kBlockAlign, std::string(2, '\0')), DeviceKind::Automatic, false},
      // 1764 bytes of data at one byte a second.
      {"wave past the longest sound", Patched(wave, kByteRate, std::string("\x01\x00\x00\x00", 4)),
       DeviceKind::Automatic, false},
  };
  platform::SoundSystem system;
  platform::MixerSoundPlayer player(system);
  testing_support::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::LooksPlayable(c.bytes, c.kind), c.looksPlayable);
    if (!c.looksPlayable) continue;
    const std::string file = (dir.path() / "sound").string();
    testing_support::WriteFile(file, c.bytes);
    EXPECT_NO_THROW(player.Open(file, c.kind));
  }
}

}  // namespace

/*
 * Plays real sounds through SDL_mixer and checks what comes out, when it ends and which files are
 * refused. The fixture holds one sound system and a folder of generated files; the players made on
 * that system each hold a channel of it until they end. Two probes hook into the mixer: one counts
 * the bytes taken from a channel, the other keeps the loudest sample of the whole mix. Both are
 * called from the audio thread while the test waits or polls, so a probe must be in place before
 * the play it is to measure. The rest compares lengths reckoned from a file's bytes with what the
 * mixer really decodes, and checks the limit of five minutes.
 */
#include "platform/sound/MixerSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/SoundError.h"
#include "platform/sound/MidiLength.h"
#include "platform/sound/SoundSystem.h"
#include "platform/sound/StoredSoundLength.h"
#include "platform/sound/TrackerLength.h"
#include "tests/sound/SoundFiles.h"
#include "tests/support/LevelBuilder.h"

namespace {

using namespace std::chrono_literals;
using platform::DeviceKind;
using platform::MixerSoundPlayer;
using platform::SoundError;
using testing_support::TempDir;
using testing_support::WriteFile;

// Counts the bytes of sound the mixer takes from a channel, from the moment
// it is attached until that play ends, so a test can tell how much of the
// sound was heard. The mixer detaches it when the play ends, also when a new
// play cuts the running one short.
class HeardBytes {
 public:
  // Made after the player and before Play, so that no byte is missed. One object covers one play:
  // for a second play a new one is needed.
  explicit HeardBytes(int channel) : channel_(channel) {
    Mix_RegisterEffect(channel, &HeardBytes::Count, &HeardBytes::Ended, this);
  }
  // If the play has ended, the mixer has already let go of the effect and this call finds nothing
  // to remove. Otherwise it keeps the mixer from calling into an object that is gone.
  ~HeardBytes() { Mix_UnregisterEffect(channel_, &HeardBytes::Count); }
  // The mixer holds this object's address, so a copy would count nothing and its destructor would
  // detach the original's effect.
  HeardBytes(const HeardBytes&) = delete;
  HeardBytes& operator=(const HeardBytes&) = delete;
  long long bytes() const { return bytes_; }
  bool ended() const { return ended_; }

 private:
  // The mixer's callbacks are plain C functions, so the object travels as the last argument. The
  // samples are counted and left as they are.
  static void Count(int, void*, int length, void* self) { static_cast<HeardBytes*>(self)->bytes_ += length; }
  static void Ended(int, void* self) { static_cast<HeardBytes*>(self)->ended_ = true; }

  int channel_;
  // Written on the audio thread and read by the test's, hence atomic.
  std::atomic<long long> bytes_{0};
  std::atomic<bool> ended_{false};
};

// The loudest sample of everything the mixer sends to the device, from the
// moment it is made.
class LoudestOutput {
 public:
  // The mixer has a single hook of this kind for its whole output, so two of these must not live
  // at once: the second would take the first one's place, and the end of either would clear the
  // hook.
  LoudestOutput() { Mix_SetPostMix(&LoudestOutput::Listen, this); }
  ~LoudestOutput() { Mix_SetPostMix(nullptr, nullptr); }
  LoudestOutput(const LoudestOutput&) = delete;
  LoudestOutput& operator=(const LoudestOutput&) = delete;
  int loudest() const { return loudest_; }
  void Reset() { loudest_ = 0; }

 private:
  // The device was opened with the mixer's default format, signed 16 bits.
  static void Listen(void* self, Uint8* stream, int length) {
    // Steps through whole 16-bit samples of all channels alike; `i + 1 < length` keeps a stray
    // last byte from being read past. The copy avoids reading a Sint16 at an address that may not
    // be aligned for it.
    auto& out = *static_cast<LoudestOutput*>(self);
    for (int i = 0; i + 1 < length; i += 2) {
      Sint16 sample = 0;
      std::memcpy(&sample, stream + i, 2);
      // Widened to int before abs, since -32768 has no positive counterpart in 16 bits. The load
      // and the store are two steps, which is enough because the audio thread alone raises the
      // value.
      out.loudest_ = std::max(out.loudest_.load(), std::abs(static_cast<int>(sample)));
    }
  }
  std::atomic<int> loudest_{0};
};

// Has no time limit of its own, so it is for conditions that a running sound is bound to meet. The
// short sleep leaves the processor to the audio thread.
void WaitUntil(const std::function<bool()>& done) {
  while (!done()) std::this_thread::sleep_for(2ms);
}

// The players are locals of the tests and so end before `system`, on which they were made. The
// files go with `dir` after that.
class MixerSoundPlayerTest : public testing::Test {
 protected:
  // Returns the full path for Open. A second call with the same name writes the file anew.
  std::string MakeWave(const std::string& name, std::chrono::milliseconds length) {
    WriteFile(dir.path() / name, testing_support::WaveFileBytes(length));
    return dir / name;
  }

  // The size of the decoded sound in the device's own format, to hold against HeardBytes. The
  // multiplication comes first because 250 / 1000 would be 0 in whole numbers: at 44100 frames a
  // second and 4 bytes a frame, 250 ms give 11025 frames and 44100 bytes.
  long long ChunkBytes(const MixerSoundPlayer& player) const {
    return player.Length().count() * system.Frequency() / 1000 * system.BytesPerFrame();
  }

  TempDir dir;
  platform::SoundSystem system;
};

TEST_F(MixerSoundPlayerTest, OpensEitherKindOnAWaveAtTheStart) {
  const auto file = MakeWave("munch.wav", 250ms);
  for (auto kind : {DeviceKind::WaveAudio, DeviceKind::Automatic}) {
    MixerSoundPlayer player(system);
    player.Open(file, kind);
    EXPECT_TRUE(player.IsOpen());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(static_cast<double>(player.Length().count()), 250.0, 2.0);
  }
}

TEST_F(MixerSoundPlayerTest, WaveAudioTakesOnlyWavesWhileAutomaticTakesWhatTheMixerDecodes) {
  WriteFile(dir.path() / "munch.voc", testing_support::VoiceFileBytes(100ms));
  MixerSoundPlayer player(system);
  player.Open(dir / "munch.voc", DeviceKind::Automatic);
  EXPECT_TRUE(player.IsOpen());
  // Played to its end, to show that the voice file was decoded and not merely accepted.
  player.Play(true);

  try {
    player.Open(dir / "munch.voc", DeviceKind::WaveAudio);
    FAIL() << "a voice file opened on the wave-audio device";
  } catch (const SoundError& error) {
    EXPECT_STRNE(error.what(), "");
    // SDL keeps its last error until another replaces it, so this also fails if the player's
    // clearing up after the failure sets a new one.
    EXPECT_STREQ(error.what(), SDL_GetError()) << "the text is not the sound library's own";
  }
  EXPECT_FALSE(player.IsOpen()) << "the failed open must not leave the old sound open";
}

TEST_F(MixerSoundPlayerTest, FilesNoDeviceCanOpenFailWithTheTrueCause) {
  WriteFile(dir.path() / "notes.txt", "not a sound at all, just some words\r\n");
  WriteFile(dir.path() / "empty.wav", "");
  // The mixer's own reckoning of the length divided by these.
  WriteFile(dir.path() / "no-channels.wav", testing_support::WaveFileBytesOfChannels(0, 22050, 0));
  WriteFile(dir.path() / "no-channels.aiff", testing_support::AiffFileBytes(0, 22050, 0));
  std::string noChannelsVoice = testing_support::VoiceFileBytesAtRate(10, 22050);
  // A voice file has a header of 26 bytes, then a block with 4 bytes of type and size. In this
  // kind of block 4 bytes of rate and 1 of bits a sample come next, which puts the count of
  // channels at offset 5.
  noChannelsVoice[26 + 4 + 5] = 0;
  WriteFile(dir.path() / "no-channels.voc", noChannelsVoice);
  WriteFile(dir.path() / "no-rate.wav", testing_support::WaveFileBytesOfChannels(10, 0, 1));
  WriteFile(dir.path() / "no-rate.aiff", testing_support::AiffFileBytes(10, 0, 1));
  struct Case {
    std::string file;
    DeviceKind kind;
    const char* text;  // nullptr: the sound library's own text
  };
  // Causes the player can tell by itself have fixed texts; for plain words in a file it passes on
  // the library's text. The folder shows that a path which exists but cannot be read as a file has
  // a text of its own, apart from "File not found".
  for (const Case& c : {Case{dir / "missing.wav", DeviceKind::WaveAudio, "File not found"},
                        Case{dir / "missing.ogg", DeviceKind::Automatic, "File not found"},
                        Case{dir / "notes.txt", DeviceKind::WaveAudio, nullptr},
                        Case{dir / "notes.txt", DeviceKind::Automatic, nullptr},
                        Case{dir / "empty.wav", DeviceKind::WaveAudio, "it is empty"},
                        Case{dir / "empty.wav", DeviceKind::Automatic, "it is empty"},
                        Case{dir / "no-channels.wav", DeviceKind::WaveAudio, "it has no channels"},
                        Case{dir / "no-channels.aiff", DeviceKind::Automatic, "it has no channels"},
                        Case{dir / "no-channels.voc", DeviceKind::Automatic, "it has no channels"},
                        Case{dir / "no-rate.wav", DeviceKind::Automatic, "it has a rate of 0 samples a second"},
                        Case{dir / "no-rate.aiff", DeviceKind::Automatic, "it has a rate of 0 samples a second"},
                        Case{dir.path().string(), DeviceKind::Automatic, "it is a folder, not a file"}}) {
    SCOPED_TRACE(c.file);
    MixerSoundPlayer player(system);
    try {
      player.Open(c.file, c.kind);
      ADD_FAILURE() << "opened";
    } catch (const SoundError& error) {
      EXPECT_STRNE(error.what(), "");
      // With a nullptr the expected text is read from SDL only now, after the failed open.
      EXPECT_STREQ(error.what(), c.text != nullptr ? c.text : SDL_GetError());
    }
    EXPECT_FALSE(player.IsOpen());
    EXPECT_THROW(player.Play(false), SoundError) << "a play after a failed open is an error";
  }
}

// A few bytes that would decode to gigabytes are refused before the decoding.
TEST_F(MixerSoundPlayerTest, ASoundPastFiveMinutesIsRefusedUndecoded) {
  using testing_support::MidiFileBytes;
  // The file header takes 14 bytes and the track's header 8, so 25 bytes leave 3 of the track's
  // events: it starts like a MIDI file and breaks off inside the track.
  const std::string damagedMidi = MidiFileBytes(96).substr(0, 25);
  std::string noTicksAFrame = MidiFileBytes(96);
  // Bytes 12 and 13 hold the time division. As a signed byte 0xE7 is -25, which means frames a
  // second instead of ticks a quarter note; with 0 ticks a frame in the next byte, the length of a
  // tick cannot be worked out.
  noTicksAFrame[12] = static_cast<char>(0xE7);  // 25 frames a second
  noTicksAFrame[13] = 0;
  struct Case {
    const char* name;
    std::string bytes;
    const char* text;
  };
  // The minutes in the texts are rounded to the nearest: 301 s read as 5 minutes yet are past the
  // limit, and 400 * 65535 / 44100 = 594 s read as 10. For the MIDI hour, 96 ticks a quarter note
  // at 2 quarter notes a second make 96 * 2 * 3600 ticks.
  for (const Case& c :
       {Case{"hour.wav", testing_support::WaveFileBytes(3600s, 1),
             "it plays for 60 minutes, and a sound may last 5 minutes at most"},
        Case{"long.wav", testing_support::WaveFileBytes(301s, 100),
             "it plays for 5 minutes, and a sound may last 5 minutes at most"},
        Case{"hour.mid", MidiFileBytes(96 * 2 * 3600),
             "it plays for 60 minutes, and a sound may last 5 minutes at most"},
        Case{"damaged.mid", damagedMidi, "it is a damaged MIDI file: how long it plays cannot be told"},
        Case{"no-ticks.mid", noTicksAFrame, "it is a damaged MIDI file: how long it plays cannot be told"},
        // Headers that do not tell the length: a few KB that unpacked to a gigabyte each.
        Case{"slow.voc", testing_support::VoiceFileBytesAtRate(3000, 1),
             "it plays for 50 minutes, and a sound may last 5 minutes at most"},
        Case{"silence.voc", testing_support::VoiceSilenceBytes(430),
             "it plays for 120 minutes, and a sound may last 5 minutes at most"},
        Case{"slow-adpcm.wav", testing_support::ImaAdpcmWaveBytes(6, 1),
             "it plays for 51 minutes, and a sound may last 5 minutes at most"},
        Case{"unknown-length.flac", testing_support::FlacFileBytes(400, 65535, 44100, false),
             "it plays for 10 minutes, and a sound may last 5 minutes at most"},
        // A header that tells the length wrongly: the frames are what is decoded.
        Case{"lying.flac",
             [] {
               // The frames hold 400 * 65535 = 26,214,000 samples. Clearing the byte takes
               // 16,777,216 off the count in the header and leaves 9,436,784, or 214 s: under the
               // limit, so going by the header alone would let the file through.
               std::string bytes = testing_support::FlacFileBytes(400, 65535, 44100, true);
               bytes[22] = 0;  // the top byte of the count of samples: now a few seconds
               return bytes;
             }(),
             "it plays for 10 minutes, and a sound may last 5 minutes at most"},
        // One frame at 320 kbps, then 2.4 MB at 32: a length reckoned from the first is a tenth of the truth.
        Case{"lying.mp3", testing_support::SilentMp3Bytes(16667, 32, 320),
             "it plays for 10 minutes, and a sound may last 5 minutes at most"},
        // 2 KB of module whose song jumps back to its start: the mixer reckons 8 s and decodes for ever.
        Case{"jumps-back.mod", testing_support::TrackerModuleBytes(true),
             "it plays for longer than 5 minutes, the most a sound may last"},
        // Packets of one byte, each 1024 samples, under pages that claim none.
        Case{"long.ogg", testing_support::VorbisFileBytes(4688, 8000),
             "it plays for 10 minutes, and a sound may last 5 minutes at most"},
        // 10 KB of packets of one byte, each 60 ms of sound.
        Case{"long.opus", testing_support::OpusFileBytes(10000, 0x18),
             "it plays for 10 minutes, and a sound may last 5 minutes at most"}}) {
    SCOPED_TRACE(c.name);
    WriteFile(dir.path() / c.name, c.bytes);
    MixerSoundPlayer player(system);
    try {
      player.Open(dir / c.name, DeviceKind::Automatic);
      ADD_FAILURE() << "opened";
    } catch (const SoundError& error) {
      // The text must match in full, so a file refused for some other reason does not pass as
      // refused for its length.
      EXPECT_STREQ(error.what(), c.text);
    }
    EXPECT_FALSE(player.IsOpen());
  }
}

// The length worked out from the blocks or frames is what the mixer decodes,
// never less, for the kinds it unpacks by itself, MP3, Opus and Vorbis.
TEST_F(MixerSoundPlayerTest, KindsTheMixerUnpacksAreTimedByTheirBlocksAsTheyDecode) {
  using namespace testing_support;
  // In tagged.mp3 the tag's size is written in digits of 7 bits, so the bytes 1 and 0 mean 128,
  // the number of zero bytes that follow. The explicit length of 10 keeps the zeros inside the
  // literal from ending the string early.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"pcm.wav", WaveFileBytes(500ms)},
      {"stereo.wav", WaveFileBytesOfChannels(4000, 8000, 2)},
      {"adpcm.wav", ImaAdpcmWaveBytes(8, 8000)},
      {"time-constant.voc", VoiceFileBytes(500ms)},
      {"own-rate.voc", VoiceFileBytesAtRate(4000, 8000)},
      {"silence.voc", VoiceSilenceBytes(2)},
      {"stereo.aiff", AiffFileBytes(11025, 22050, 2)},
      {"known.flac", FlacFileBytes(10, 4410, 44100, true)},
      {"unknown.flac", FlacFileBytes(10, 4410, 44100, false)},
      {"silent.mp3", SilentMp3Bytes(150, 128, 128)},
      {"tagged.mp3",
       std::string("ID3\x03\x00\x00\x00\x00\x01\x00", 10) + std::string(128, '\0') + SilentMp3Bytes(100, 40, 320)},
      {"silk.opus", OpusFileBytes(100, 0x18)},
      {"celt.opus", OpusFileBytes(300, 0xF8)},
      {"clicks.ogg",
       [] {
         std::ifstream in(WOOLBIX_SOUND_TEST_DATA "/clicks.ogg", std::ios::binary);
         return std::string(std::istreambuf_iterator<char>(in), {});
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reckoned from the bytes alone, before the mixer sees the file. Recognised tells that the
    // kind is known; Seconds can be missing even then, so both are asserted before the value is
    // used.
    const platform::StoredSoundLength stored = platform::StoredSoundSeconds(c.bytes);
    ASSERT_TRUE(stored.Recognised);
    ASSERT_TRUE(stored.Seconds);
    WriteFile(dir.path() / c.name, c.bytes);
    MixerSoundPlayer player(system);
    player.Open(dir / c.name, DeviceKind::Automatic);
    const double decoded = static_cast<double>(player.Length().count()) / 1000;
    EXPECT_GT(decoded, 0);
    // Leaves 10 ms plus a hundredth of the sound: for half a second that is 15 ms, for 10 s it is
    // 110 ms.
    EXPECT_NEAR(*stored.Seconds, decoded, 0.01 + decoded / 100);
  }
  // MIDI is timed by MidiSeconds and is not recognised here. The four letters that open an Ogg
  // file do not suffice either when no proper page follows.
  EXPECT_FALSE(platform::StoredSoundSeconds(MidiFileBytes(96)).Recognised);
  EXPECT_FALSE(platform::StoredSoundSeconds("OggS and then something").Recognised);
}

// A module is played as far as the limit to be timed, and that is what the mixer decodes.
TEST_F(MixerSoundPlayerTest, TrackersAreTimedByPlayingThemAsFarAsTheLimit) {
  const std::string tune = testing_support::TrackerModuleBytes(false);
  // The 300 is the limit in seconds up to which the module is played. Three answers are possible:
  // a length, infinity if the song is still going at the limit, and no value if the bytes are no
  // module.
  const std::optional<double> seconds = platform::TrackerSeconds(tune, 300);
  ASSERT_TRUE(seconds);
  WriteFile(dir.path() / "tune.mod", tune);
  MixerSoundPlayer player(system);
  player.Open(dir / "tune.mod", DeviceKind::Automatic);
  const double decoded = static_cast<double>(player.Length().count()) / 1000;
  EXPECT_NEAR(*seconds, decoded, 0.01 + decoded / 100);
  EXPECT_TRUE(std::isinf(*platform::TrackerSeconds(testing_support::TrackerModuleBytes(true), 300)));
  EXPECT_FALSE(platform::TrackerSeconds("no module at all", 300));
}

TEST(MidiLengthTest, FollowsTheTempoAndRunningStatus) {
  using testing_support::MidiFileBytes;
  // 960 ticks at 96 a quarter note are 10 quarter notes. At half a second each they last 5 s; with
  // the tempo set to 1,000,000 microseconds a quarter note, 10 s.
  EXPECT_DOUBLE_EQ(*platform::MidiSeconds(MidiFileBytes(96 * 10)), 5.0);  // 10 quarter notes at 120 a minute
  EXPECT_DOUBLE_EQ(*platform::MidiSeconds(MidiFileBytes(96 * 10, 1'000'000)), 10.0);
  EXPECT_TRUE(platform::IsMidi(MidiFileBytes(1)));
  EXPECT_FALSE(platform::IsMidi(testing_support::WaveFileBytes(10ms)));
  EXPECT_FALSE(platform::MidiSeconds("MThd"));
}

TEST_F(MixerSoundPlayerTest, PlayBeforeAnyOpenIsAnErrorAndCloseIsHarmless) {
  MixerSoundPlayer player(system);
  player.Close();
  try {
    // Asks for the wait on purpose: with nothing open the call must throw and not wait for an end
    // that cannot come.
    player.Play(true);
    FAIL() << "played without an open";
  } catch (const SoundError& error) {
    EXPECT_STREQ(error.what(), platform::kSoundNotOpenText);
  }
}

TEST_F(MixerSoundPlayerTest, PlayWithWaitReturnsWhenTheSoundHasEndedAndKeepsTheWindowServed) {
  MixerSoundPlayer player(system);
  player.Open(MakeWave("woolbix.wav", 200ms), DeviceKind::Automatic);
  int served = 0;
  // The hook runs on the way, while Play has not yet returned; a window's messages would go
  // unanswered for the length of the sound without it. The end of the sound leaves it open for
  // another play.
  player.Play(true, [&] { ++served; });
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_GT(served, 0);
  EXPECT_TRUE(player.IsOpen());
}

TEST_F(MixerSoundPlayerTest, PlayWithoutWaitReturnsAtOnceAndSoundsOn) {
  MixerSoundPlayer player(system);
  // A whole second, so that the sound is still going when IsPlaying is asked right after.
  player.Open(MakeWave("munch.wav", 1000ms), DeviceKind::WaveAudio);
  player.Play(false);
  EXPECT_TRUE(player.IsPlaying());
}

TEST_F(MixerSoundPlayerTest, ASecondPlayWhileSoundingNeitherRestartsNorRepeats) {
  MixerSoundPlayer player(system);
  player.Open(MakeWave("munch.wav", 1000ms), DeviceKind::WaveAudio);
  const long long whole = ChunkBytes(player);
  // A player has its channel from the start and keeps it, so the probe can be attached before the
  // first play.
  HeardBytes heard(player.Channel());
  player.Play(false);
  // Waits for a quarter of the sound to be taken, so that the second play surely falls into the
  // middle of the first.
  WaitUntil([&] { return heard.bytes() >= whole / 4; });
  ASSERT_TRUE(player.IsPlaying());

  player.Play(false);
  // A restart would make the mixer detach the probe, which sets ended() at once and leaves the
  // count near a quarter.
  EXPECT_FALSE(heard.ended()) << "the running play was cut short";
  // Joins the running sound and starts no other. One play in full gives `whole` bytes, which the
  // count below must meet within 2 percent.
  player.Play(true);  // waits for the one sound still running
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(heard.ended());
  EXPECT_NEAR(static_cast<double>(heard.bytes()), static_cast<double>(whole), whole * 0.02)
      << "the sound was not heard exactly once";
}

TEST_F(MixerSoundPlayerTest, APlayAfterTheEndRewindsAndPlaysTheWholeSoundAgain) {
  MixerSoundPlayer player(system);
  player.Open(MakeWave("munch.wav", 150ms), DeviceKind::WaveAudio);
  const long long whole = ChunkBytes(player);
  player.Play(true);
  ASSERT_FALSE(player.IsPlaying());

  // Attached after the first play has ended, so it counts the second alone. A sound not rewound
  // would give next to no bytes here.
  HeardBytes heard(player.Channel());
  player.Play(false);
  EXPECT_TRUE(player.IsPlaying());
  WaitUntil([&] { return !player.IsPlaying(); });
  EXPECT_NEAR(static_cast<double>(heard.bytes()), static_cast<double>(whole), whole * 0.02);
}

TEST_F(MixerSoundPlayerTest, AMutedPlayPlaysTheWholeSoundInSilence) {
  MixerSoundPlayer player(system);
  player.Open(MakeWave("woolbix.wav", 200ms), DeviceKind::Automatic);
  const long long whole = ChunkBytes(player);
  LoudestOutput output;
  {
    // Muted before the open and the play: the setting holds across them.
    player.SetMuted(true);
    // Opens again while muted: a setting kept with the opened sound, and not with the player,
    // would be lost at this point.
    player.Open(MakeWave("woolbix.wav", 200ms), DeviceKind::Automatic);
    HeardBytes heard(player.Channel());
    int served = 0;
    player.Play(true, [&] { ++served; });
    EXPECT_TRUE(heard.ended());
    // Silence must come from the volume and not from skipping the play: the bytes are still taken
    // in full, and callers that wait for the end keep their timing.
    EXPECT_NEAR(static_cast<double>(heard.bytes()), static_cast<double>(whole), whole * 0.02)
        << "a muted play must last as long as a loud one";
    EXPECT_GT(served, 0);
    EXPECT_EQ(output.loudest(), 0) << "a muted play was heard";
  }
  // Unmuting a sound that is sounding makes it heard from there on.
  player.Play(false);
  // Set after the play has begun, so the change must reach the channel that is sounding and not
  // wait for the next play.
  player.SetMuted(false);
  WaitUntil([&] { return !player.IsPlaying(); });
  // The probe still stood at 0 after the muted play, so this value comes from the second one. A
  // 16-bit sample goes up to 32767, and 4000 is well clear of silence.
  EXPECT_GT(output.loudest(), 4000);
}

TEST_F(MixerSoundPlayerTest, AChannelHandedBackMutedIsLoudForItsNextPlayer) {
  {
    // Never opens a sound; muting and ending are enough. Its channel is free again after this
    // block, and a volume left at nothing would silence the next player to get it.
    MixerSoundPlayer muted(system);
    muted.SetMuted(true);
  }
  MixerSoundPlayer next(system);
  next.Open(MakeWave("munch.wav", 100ms), DeviceKind::WaveAudio);
  LoudestOutput output;
  next.Play(true);
  EXPECT_GT(output.loudest(), 4000);
}

TEST_F(MixerSoundPlayerTest, CuesSoundIndependently) {
  MixerSoundPlayer numnum(system);
  MixerSoundPlayer munch(system);
  EXPECT_NE(numnum.Channel(), munch.Channel());
  // Two seconds, to outlast the short sounds of 100 ms and 50 ms played to their ends below.
  numnum.Open(MakeWave("numnum.wav", 2000ms), DeviceKind::Automatic);
  munch.Open(MakeWave("munch.wav", 100ms), DeviceKind::WaveAudio);

  numnum.Play(false);
  munch.Play(true);
  EXPECT_FALSE(munch.IsPlaying());
  EXPECT_TRUE(numnum.IsPlaying()) << "one cue's end stopped another";

  munch.Play(false);
  // Closed while it is sounding, so the close has to stop a channel, and it must be this player's
  // alone.
  munch.Close();
  EXPECT_TRUE(numnum.IsPlaying()) << "closing one cue stopped another";
  {
    // Lives in a block of its own so that its destructor runs before the last check.
    MixerSoundPlayer intro(system);
    intro.Open(MakeWave("woolbix.wav", 50ms), DeviceKind::Automatic);
    intro.Play(true);
  }
  EXPECT_TRUE(numnum.IsPlaying()) << "a player's end stopped another";
}

TEST_F(MixerSoundPlayerTest, OpenWhileOpenClosesFirstAndStartsAtTheBeginning) {
  MixerSoundPlayer player(system);
  const auto file = MakeWave("woolbix.wav", 1000ms);
  player.Open(file, DeviceKind::Automatic);
  player.Play(false);
  // Opens over a sound that is still playing. The new file must be loaded but silent, and the
  // length must be that of the new file.
  player.Open(MakeWave("snailz.wav", 100ms), DeviceKind::Automatic);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_NEAR(static_cast<double>(player.Length().count()), 100.0, 2.0);

  player.Play(false);
  player.Close();
  EXPECT_FALSE(player.IsOpen());
  // Asks the mixer itself, since the player could report itself closed while its channel went on
  // sounding.
  EXPECT_EQ(Mix_Playing(player.Channel()), 0) << "the closed player sounds on";
  EXPECT_THROW(player.Play(false), SoundError);
}

TEST_F(MixerSoundPlayerTest, ChannelsOfEndedPlayersAreUsedAgain) {
  int channel = -1;
  {
    MixerSoundPlayer first(system);
    // Only the number outlives the first player. If channels were not given back, making players
    // again and again would use them up.
    channel = first.Channel();
  }
  MixerSoundPlayer second(system);
  EXPECT_EQ(second.Channel(), channel);
}

// Needs no fixture, as this player works without a sound system. The reason given at its making
// comes back as the error of an open, so a caller handles a machine without sound like a file that
// fails to open. Play throws as on any player with nothing open, and Close may still be called.
TEST(UnavailableSoundPlayerTest, EveryOpenFailsWithTheReasonThereIsNoSound) {
  platform::UnavailableSoundPlayer player("No available audio device");
  try {
    player.Open("munch.wav", DeviceKind::WaveAudio);
    FAIL();
  } catch (const SoundError& error) {
    EXPECT_STREQ(error.what(), "No available audio device");
  }
  EXPECT_FALSE(player.IsOpen());
  EXPECT_THROW(player.Play(true), SoundError);
  player.Close();
}

}  // namespace

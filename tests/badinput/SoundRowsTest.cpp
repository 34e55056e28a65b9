// Bad sound files, on the real sound players over SDL's dummy device: a cue
// whose file cannot be opened is told once, when it is first opened, and the
// game goes on without it. The game writes nothing either way.
#include <gtest/gtest.h>

#include <QPushButton>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/GameSoundPlayers.h"
#include "platform/qt/EventPump.h"
#include "tests/badinput/FolderSnapshot.h"
#include "tests/sound/SoundFiles.h"
#include "tests/support/WindowFixture.h"

namespace badinput {
namespace {

using namespace std::chrono_literals;
using frontend_test::WindowTest;
using Texts = std::vector<std::string>;

// Not a sound of any kind the mixer knows.
const std::string kNoise("RIFF\x10\x00\x00\x00WAVEjunk, no chunks of sound at all", 43);

struct SoundRow {
  const char* name;
  const char* file;
  std::optional<std::string> bytes;  // none: the file is missing
  bool openedAtStartUp;              // the event cues; the intro cues open at the intro
  std::string message;
};

class SoundRowTest : public WindowTest, public testing::WithParamInterface<SoundRow> {};

TEST_P(SoundRowTest, IsToldOnceWhenTheCueIsOpenedAndTheGameGoesOnWithoutIt) {
  const SoundRow& row = GetParam();
  WriteGame({frontend_test::OneStepWin()});
  for (const char* name : {"woolbix.wav", "snailz.wav", "numnum.wav", "munchies.wav"})
    folder.WriteBytes(name, testing_support::WaveFileBytes(40ms));
  if (row.bytes) {
    folder.WriteBytes(row.file, *row.bytes);
  } else {
    std::filesystem::remove(folder.path() / row.file);
  }
  const FolderSnapshot before = Snapshot(folder.path());
  frontend::GameSoundPlayers players([](const std::exception& e) { FAIL() << e.what(); });
  // The window goes before its players, however the test ends.
  struct WindowFirst {
    std::unique_ptr<frontend::TForm1>& window;
    ~WindowFirst() { window.reset(); }
  } windowFirst{form};
  form = std::make_unique<frontend::TForm1>(
      session, frontend::FormPlatform{boxes, players.munchies(), players.numnum(), players.woolbix(), players.snailz(),
                                      platform::ProcessEventsExceptInput});
  form->show();

  EXPECT_EQ(BoxTexts(), row.openedAtStartUp ? Texts{row.message} : Texts{});
  EXPECT_EQ(session.Levels.LevelCount, 1);  // the start-up went on
  Click(form->playthegamebutton);
  EXPECT_EQ(BoxTexts(), Texts{row.message});
  // The intro ends with its button all the same, and the level plays.
  EXPECT_EQ(Visible(), frontend_test::kLevelIntroScreen);
  Click(form->Button1);
  Key(Qt::Key_Right);
  EXPECT_EQ(session.State.SheepEaten, 1);
  // Told once: the next intro and the next sheep are silent about it.
  Key(Qt::Key_Escape);
  Click(form->playthegamebutton);
  EXPECT_EQ(Visible(), frontend_test::kLevelIntroScreen);
  Click(form->Button1);
  Key(Qt::Key_Right);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(Snapshot(folder.path()), before);
}

// The game itself starts its sound system only once the title screen is up;
// the same bad sound is told at the same moment, in the same words, and the
// start that follows tells nothing more.
TEST_P(SoundRowTest, IsToldAsEverWhenTheSoundSystemStartsAfterTheTitle) {
  const SoundRow& row = GetParam();
  WriteGame({frontend_test::OneStepWin()});
  for (const char* name : {"woolbix.wav", "snailz.wav", "numnum.wav", "munchies.wav"})
    folder.WriteBytes(name, testing_support::WaveFileBytes(40ms));
  if (row.bytes) {
    folder.WriteBytes(row.file, *row.bytes);
  } else {
    std::filesystem::remove(folder.path() / row.file);
  }
  Texts reports;
  frontend::GameSoundPlayers players([&](const std::exception& e) { reports.emplace_back(e.what()); },
                                     frontend::SoundStart::WhenAsked);
  struct WindowFirst {
    std::unique_ptr<frontend::TForm1>& window;
    ~WindowFirst() { window.reset(); }
  } windowFirst{form};
  form = std::make_unique<frontend::TForm1>(
      session, frontend::FormPlatform{boxes, players.munchies(), players.numnum(), players.woolbix(), players.snailz(),
                                      platform::ProcessEventsExceptInput});
  form->show();

  EXPECT_EQ(BoxTexts(), row.openedAtStartUp ? Texts{row.message} : Texts{});
  EXPECT_EQ(session.Levels.LevelCount, 1);
  players.Start();
  EXPECT_EQ(reports, Texts{});
  Click(form->playthegamebutton);
  EXPECT_EQ(BoxTexts(), Texts{row.message});
  EXPECT_EQ(Visible(), frontend_test::kLevelIntroScreen);
  Click(form->Button1);
  Key(Qt::Key_Right);
  EXPECT_EQ(session.State.SheepEaten, 1);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(reports, Texts{});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SoundRowTest,
    testing::Values(
        SoundRow{"EventCueMissing", "munchies.wav", std::nullopt, true,
                 "Can't open the sound \"munchies.wav\" for munchiessound: File not found."},
        SoundRow{"EventCueEmpty", "munchies.wav", "", true,
                 "Can't open the sound \"munchies.wav\" for munchiessound: it is empty."},
        SoundRow{
            "WaveCueNotAWave", "munchies.wav", testing_support::VoiceFileBytes(40ms), true,
            "Can't open the sound \"munchies.wav\" for munchiessound: Could not find RIFF or WAVE identifiers (not a "
            "Waveform file)."},
        SoundRow{"EventCueUndecodable", "numnum.wav", kNoise, true,
                 "Can't open the sound \"numnum.wav\" for numnumsound: Missing fmt chunk in WAVE file."},
        SoundRow{"EventCueWithNoChannels", "numnum.wav", testing_support::WaveFileBytesOfChannels(0, 22050, 0), true,
                 "Can't open the sound \"numnum.wav\" for numnumsound: it has no channels."},
        SoundRow{"IntroCueWhoseHeaderTellsNoLength", "snailz.wav", testing_support::VoiceSilenceBytes(430), false,
                 "Can't open the sound \"snailz.wav\" for snailzsound: it plays for 120 minutes, and a sound may "
                 "last 5 minutes at most."},
        SoundRow{"IntroCueMissing", "woolbix.wav", std::nullopt, false,
                 "Can't open the sound \"woolbix.wav\" for woolbixsound: File not found."},
        SoundRow{"IntroCueEmpty", "snailz.wav", "", false,
                 "Can't open the sound \"snailz.wav\" for snailzsound: it is empty."},
        SoundRow{"IntroCueUndecodable", "woolbix.wav", kNoise, false,
                 "Can't open the sound \"woolbix.wav\" for woolbixsound: Missing fmt chunk in WAVE file."}),
    [](const testing::TestParamInfo<SoundRow>& info) { return std::string(info.param.name); });

// An event cue that looked whole before the title but that the sound
// library refuses when the system starts (here it was spoilt meanwhile) is
// told once, then, and the game plays on without it.
TEST_F(WindowTest, AnEventCueRefusedWhenTheSoundSystemStartsIsToldOnceAndStaysSilent) {
  WriteGame({frontend_test::OneStepWin()});
  for (const char* name : {"woolbix.wav", "snailz.wav", "numnum.wav", "munchies.wav"})
    folder.WriteBytes(name, testing_support::WaveFileBytes(40ms));
  Texts reports;
  frontend::GameSoundPlayers players([&](const std::exception& e) { reports.emplace_back(e.what()); },
                                     frontend::SoundStart::WhenAsked);
  struct WindowFirst {
    std::unique_ptr<frontend::TForm1>& window;
    ~WindowFirst() { window.reset(); }
  } windowFirst{form};
  form = std::make_unique<frontend::TForm1>(
      session, frontend::FormPlatform{boxes, players.munchies(), players.numnum(), players.woolbix(), players.snailz(),
                                      platform::ProcessEventsExceptInput});
  form->show();
  EXPECT_EQ(BoxTexts(), Texts{});
  folder.WriteBytes("munchies.wav", kNoise);

  players.Start();
  EXPECT_EQ(reports, Texts{"Can't open the sound \"munchies.wav\" for munchiessound: Missing fmt chunk in WAVE file"});
  Click(form->playthegamebutton);
  Click(form->Button1);
  Key(Qt::Key_Right);  // the player eats a sheep: its cue is silent, and says nothing
  EXPECT_EQ(session.State.SheepEaten, 1);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(BoxTexts(), Texts{});
}

}  // namespace
}  // namespace badinput

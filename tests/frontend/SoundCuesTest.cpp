/*
 * Runs the sound cues on four fake players that log their commands as text, so the tests compare
 * lists of calls instead of listening. SetUpSoundCues hands four file names to the cues and opens
 * two of them; PlayCue then plays a cue that is already open. Failures arrive through a callback
 * that the fixture gathers in a list.
 */
#include "frontend/logic/SoundCues.h"

#include <gtest/gtest.h>

#include "tests/sound/FakeSoundPlayer.h"
#include "tests/support/GameFolder.h"

namespace frontend_test {

using testing_support::GameFolder;

namespace {

using testing_support::FakeSoundPlayer;
using Calls = std::vector<std::string>;

class SoundCuesTest : public ::testing::Test {
 protected:
  GameFolder folder;  // names resolve against it
  FakeSoundPlayer munchies, numnum, woolbix, snailz;
  frontend::SoundCues cues = frontend::MakeSoundCues(munchies, numnum, woolbix, snailz);
  std::vector<std::string> reports;
  frontend::ReportError report = [this](const std::exception& e) { reports.push_back(e.what()); };
  // The place in the array decides the cue: woolbix, snailz, numnum, munchies. All four names
  // differ, so a mix-up shows.
  const std::array<std::string, 4> names{"line14.ogg", "line15.mid", "line16.mp3", "line17.wav"};
};

TEST_F(SoundCuesTest, SetUpOpensTheTwoEventCuesOnTheirLinesAndDevices) {
  frontend::SetUpSoundCues(cues, names, report);
  EXPECT_EQ(munchies.calls, (Calls{"Open wave line17.wav"}));
  EXPECT_EQ(numnum.calls, (Calls{"Open auto line16.mp3"}));
  // These two cues are only given their file names at set-up; their players get no command yet.
  EXPECT_TRUE(woolbix.calls.empty());
  EXPECT_TRUE(snailz.calls.empty());
  EXPECT_EQ(cues.woolbixsound.FileName, "line14.ogg");
  EXPECT_EQ(cues.snailzsound.FileName, "line15.mid");
  EXPECT_TRUE(reports.empty());
}

TEST_F(SoundCuesTest, AnEventCueStillSoundingGoesOnAndOneThatEndedStartsAgain) {
  frontend::SetUpSoundCues(cues, names, report);
  frontend::PlayCue(cues.munchiessound, false);
  frontend::PlayCue(cues.munchiessound, false);
  // Two Plays but one start, as the second came while the sound was still going. After Finish the
  // third Play counts, so starts is 2 while the log holds three Plays.
  EXPECT_EQ(munchies.starts, 1);
  munchies.Finish();
  frontend::PlayCue(cues.munchiessound, false);
  EXPECT_EQ(munchies.starts, 2);
  // Never reopened between plays, and the other cue is left alone.
  EXPECT_EQ(munchies.calls, (Calls{"Open wave line17.wav", "Play", "Play", "Play"}));
  EXPECT_EQ(numnum.calls, (Calls{"Open auto line16.mp3"}));
}

TEST_F(SoundCuesTest, ACueThatFailsToOpenIsReportedOnceAndThenStaysSilent) {
  // Set before the set-up call, because that is where the cue is opened.
  munchies.openError = "File not found";
  frontend::SetUpSoundCues(cues, names, report);
  ASSERT_EQ(reports, (Calls{"Can't open the sound \"line17.wav\" for munchiessound: File not found"}));
  // The next cue is still opened, and later uses of the failed one are quiet.
  EXPECT_EQ(numnum.calls, (Calls{"Open auto line16.mp3"}));
  frontend::PlayCue(cues.munchiessound, false);
  frontend::OpenCue(cues.munchiessound, report);
  // Neither the play nor the second open reached the player: the log still holds just the first
  // attempt.
  EXPECT_EQ(munchies.calls, (Calls{"Open wave line17.wav"}));
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SoundCuesTest, NamesWrittenForTheOldPlatformFindTheirFiles) {
  std::filesystem::create_directory(folder.path() / "Sounds");
  folder.WriteBytes("Sounds/Munch.wav", "RIFF");
  // The fourth name differs from the file on disk in letter case and in its separator, and the
  // player must be given the name as the disk has it. The first three only fill the array.
  frontend::SetUpSoundCues(cues, {"a", "b", "c", "SOUNDS\\MUNCH.WAV"}, report);
  EXPECT_EQ(munchies.calls, (Calls{"Open wave Sounds/Munch.wav"}));
}

TEST_F(SoundCuesTest, AnEmptySoundLineIsToldWithItsCueAndOpensNothing) {
  frontend::SetUpSoundCues(cues, {"a", "b", "c", ""}, report);
  EXPECT_EQ(reports, (Calls{"The graphics set names no sound file for munchiessound: its line is empty"}));
  EXPECT_TRUE(munchies.calls.empty());
}

}  // namespace
}  // namespace frontend_test

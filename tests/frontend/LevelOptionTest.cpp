// The game of one level, as `woolbix --level FILE` plays it for the level
// editor: that level's intro at once, the level offered again after it
// ends, won or lost, and Escape ending the game.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <QPushButton>

#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

TEST_F(WindowTest, OneLevelIsIntroducedAtOnceAndOfferedAgainWonOrLost) {
  WriteGame({SnailTakesTheSheep(), SnailTakesTheSheep()});
  OneStepWin().Needed(1).WriteTo(folder.path() / "mine.lvl");
  OpenWindow();
  form->PlayOneLevel("mine.lvl");
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  EXPECT_EQ(form->sheepnumlabel->Caption(), "Sheep: 1");

  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "won" : "lost");
    Click(form->Button1);
    ASSERT_EQ(Visible(), kPlayScreen);
    EXPECT_EQ(session.State.PlayerX, 10) << "the level named, not the list's";
    if (win) Key(Qt::Key_Right);
    for (int tick = 0; tick < 10 && session.State.Running == 1; ++tick) Tick();
    EXPECT_EQ(Visible(), kLevelEndScreen);
    // Played again, it is lost: the level file now holds a snail beside the penned sheep.
    testing_support::LevelBuilder(1)
        .Set(10, 10, rules::Player)
        .Box(29, 29, 31, 31)
        .Set(30, 30, rules::Sheep)
        .Set(31, 30, rules::Snail)
        .WriteTo(folder.path() / "mine.lvl");
    Click(form->nextlevelbutton);
    EXPECT_EQ(Visible(), kLevelIntroScreen);
    EXPECT_EQ(session.Levels.CurrentLevel, 1);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WindowTest, EscapeEndsTheGameOfOneLevel) {
  WriteGame({OneStepWin()});
  OneStepWin().WriteTo(folder.path() / "mine.lvl");
  OpenWindow();
  form->PlayOneLevel("mine.lvl");
  Click(form->Button1);
  ASSERT_EQ(Visible(), kPlayScreen);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(session.State.Running, 0);
}

// The level's intro is level 1 of a list of one: were it noted, the folder's
// own list would seem begun, and a progress file would appear unasked.
TEST_F(WindowTest, OneLevelLeavesTheProgressAsItWas) {
  WriteGame({OneStepWin(), OneStepWin(), OneStepWin()});
  OneStepWin().WriteTo(folder.path() / "mine.lvl");
  settingsFile = QString::fromStdString((folder.path() / "config/woolbix.conf").string());
  const auto progress = folder.path() / "config/progress.conf";
  for (const bool noted : {false, true}) {
    SCOPED_TRACE(noted ? "progress noted before" : "no progress yet");
    if (noted) {
      std::filesystem::create_directories(progress.parent_path());
      std::ofstream(progress, std::ios::binary) << "[General]\nlist-old=2\n";
    }
    OpenWindow();
    form->PlayOneLevel("mine.lvl");
    ASSERT_EQ(Visible(), kLevelIntroScreen);
    Click(form->Button1);
    Key(Qt::Key_Right);
    for (int tick = 0; tick < 10 && session.State.Running == 1; ++tick) Tick();
    Click(form->nextlevelbutton);
    ASSERT_EQ(Visible(), kLevelIntroScreen);
    form.reset();
    if (!noted) {
      EXPECT_FALSE(std::filesystem::exists(progress));
    } else {
      std::ifstream in(progress, std::ios::binary);
      EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "[General]\nlist-old=2\n");
    }
  }
}

}  // namespace
}  // namespace frontend_test

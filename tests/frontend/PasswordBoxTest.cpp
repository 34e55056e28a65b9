// The password box on the title screen, and the passwords of the bundled
// levels.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

TEST_F(WindowTest, ATypedPasswordPicksTheLevelAndStaysAfterTheGame) {
  WriteGame({OneStepWin(), OneStepWin(), OneStepWin()});
  OpenWindow();
  Click(form->PasswordBox);
  // Typing then replaces the text already in the box instead of adding to it.
  form->PasswordBox->selectAll();
  QTest::keyClicks(form->PasswordBox, "otter");
  Key(Qt::Key_Return);  // Enter in the box presses "&Play the Game"
  ASSERT_EQ(Visible(), kLevelIntroScreen);
  // The lower-case word finds level 3 and the label shows it in capitals, so the match does not
  // depend on case.
  EXPECT_EQ(session.Levels.CurrentLevel, 3);
  EXPECT_EQ(form->passwordlabel->Caption(), "Password: OTTER");
  Click(form->Button1);
  Key(Qt::Key_Escape);
  ASSERT_EQ(Visible(), kTitleScreen);
  // The box keeps the word as it was typed, not the label's capitals, and is ready for another
  // game at the same level.
  EXPECT_EQ(form->PasswordBox->text(), "otter");
}

TEST_F(WindowTest, ADoubleClickOnThePasswordBoxPutsBackItsOwnText) {
  WriteGame({OneStepWin()});
  OpenWindow();
  // A text unlike the box's own, so finding "PASSWORD" afterwards can only be the double click's
  // doing.
  form->PasswordBox->setText("kerplunk and more");
  QTest::mouseDClick(form->PasswordBox, Qt::LeftButton);
  EXPECT_EQ(form->PasswordBox->text(), "PASSWORD");
  EXPECT_EQ(Visible(), kTitleScreen);
}

// Each password, in the order of the table, reaches its level through the
// game's own level list.
TEST(BundledLevelsTest, EachPasswordReachesItsLevel) {
  const std::filesystem::path game = WOOLBIX_GAME_DIR;
  // A tree where the game folder was not built skips the test instead of failing it.
  if (!std::filesystem::exists(game / "gfx.dat") || !std::filesystem::exists(game / "levels.lst"))
    GTEST_SKIP() << "the game folder " << game << " has not been built";
  const std::filesystem::path previous = std::filesystem::current_path();
  // The current folder belongs to the whole process. The inner block ends the life of the form and
  // its session before the folder is changed back.
  std::filesystem::current_path(game);
  {
    platform::ManualClock clock(43'200'000);
    frontend::GameSession session(clock);
    testing_support::FakeMessageBoxes boxes;
    testing_support::FakeSoundPlayer munchies, numnum, woolbix, snailz;
    frontend::TForm1 form(session, frontend::FormPlatform{boxes, munchies, numnum, woolbix, snailz, {}});
    form.show();
    ASSERT_EQ(session.Levels.LevelCount, 16);
    // Levels and the password table count from 1. One form serves all sixteen rounds, so each
    // round has to end on the title screen, where the box and the play button are.
    for (int level = 1; level <= 16; ++level) {
      SCOPED_TRACE(level);
      const std::string password = session.Tables.PasswordTable[level];
      form.PasswordBox->setText(QString::fromStdString(password));
      QTest::mouseClick(form.playthegamebutton, Qt::LeftButton);
      EXPECT_EQ(session.Levels.CurrentLevel, level);
      EXPECT_EQ(form.passwordlabel->Caption().toStdString(), "Password: " + password);
      EXPECT_GT(session.State.SheepNeeded, 0);
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      ASSERT_EQ(session.State.Running, 1);
      form.ShowTitleScreen();
    }
    // The text after << is built only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
  }
  std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace frontend_test

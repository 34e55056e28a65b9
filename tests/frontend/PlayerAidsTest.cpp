// What the window offers beside the old game: pause, restart, the speed of
// play, remembered progress, and the notices and the muted mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "frontend/Settings.h"
#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

// A level that goes on by itself: two sheep wander in an open field and the
// generator breeds more, while the player stands well away.
testing_support::LevelBuilder Meadow() {
  return testing_support::LevelBuilder(3)
      .Set(10, 10, rules::Player)
      .Set(20, 20, rules::Sheep)
      .Set(24, 18, rules::Sheep)
      .Set(22, 22, rules::SheepGenerator)
      .Set(30, 30, rules::Snail);
}

// Everything a tick or a move can change.
std::string Snapshot(const rules::GameState& s) {
  // The result is compared as one string, so a single changed cell, counter or sheep makes two
  // snapshots differ. The scan covers -5 to 55 on both axes, 61 x 61 = 3721 cells, so a tile
  // written at a negative coordinate shows up too.
  std::ostringstream out;
  for (int x = -5; x <= 55; ++x)
    for (int y = -5; y <= 55; ++y) out << int{s.Grid(x, y)} << ',';
  // int{...} prints a field as a number even where its type is character-sized, and the braces
  // reject a type that would lose bits.
  out << int{s.PlayerX} << ',' << int{s.PlayerY} << ',' << int{s.SheepEaten} << ',' << s.SheepCount << ','
      << int{s.TickMod2} << ',' << int{s.TickMod10} << ',' << int{s.Running};
  // The sheep table counts from 1: with two sheep, entries 1 and 2 are printed. The Alive flag is
  // part of the text, so a sheep that changes only that flag still counts as a difference.
  for (int i = 1; i <= s.SheepCount; ++i)
    out << ';' << int{s.SheepTable[i].X} << ',' << int{s.SheepTable[i].Y} << ',' << int{s.SheepTable[i].Alive};
  return out.str();
}

class PlayerAidsTest : public WindowTest {
 protected:
  // Call this before OpenWindow. Tests that close the window and open another use it to give both
  // the same file; its folder need not exist yet, since saving makes it.
  void UseSettingsFile() { settingsFile = QString::fromStdString((folder.path() / "config/woolbix.conf").string()); }
  // Paints first, so that the picture has caught up with the state. Only the play area's rectangle
  // is grabbed, so changes elsewhere on the canvas do not affect a comparison.
  QImage View() const {
    Paint();
    return form->Canvas()->grab(form->playarea->Shown()).toImage();
  }
  bool Paused() const { return form->Flow().Paused; }
  void Ticks(int n) const {
    for (int i = 0; i < n; ++i) Tick();
  }
};

// Each key is tried as a switch: one press stops play, the same key starts it again. State and
// picture are both taken before the pause, after three ticks, so that they are of a game already
// under way.
TEST_F(PlayerAidsTest, PAndThePauseKeyStopTheTicksAndTheMovesAndPlayGoesOnToTheSameView) {
  WriteGame({Meadow()});
  OpenWindow();
  for (const Qt::Key key : {Qt::Key_P, Qt::Key_Pause}) {
    SCOPED_TRACE(key);
    PlayFromTitle();
    Ticks(3);
    const std::string before = Snapshot(session.State);
    const QImage view = View();
    Key(key);
    ASSERT_TRUE(Paused());
    EXPECT_TRUE(form->Aids().PausedSign().isVisible());
    // Twenty ticks, an arrow and a letter key all have to leave the snapshot as it was, since each
    // could otherwise move the game.
    Ticks(20);
    Key(Qt::Key_Right);
    Key(Qt::Key_D);
    EXPECT_EQ(Snapshot(session.State), before);
    EXPECT_EQ(Visible(), kPlayScreen);
    Key(key);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(form->Aids().PausedSign().isVisible());
    EXPECT_EQ(View(), view);
    // The counter-check: as many ticks without the pause do change the state, so the equality
    // above was the work of the pause and not of an idle level.
    Ticks(20);
    EXPECT_NE(Snapshot(session.State), before) << "play did not go on";
    // Escape leaves a paused level as it leaves any other.
    Key(key);
    // This also brings the loop back to the title screen with the pause off, which PlayFromTitle
    // needs when the second key has its turn.
    Key(Qt::Key_Escape);
    EXPECT_EQ(Visible(), kTitleScreen);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(form->Aids().PausedSign().isVisible());
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PlayerAidsTest, PlayPausesWhenAnotherWindowTakesTheFocusUnlessTheSettingsSayNot) {
  WriteGame({Meadow()});
  UseSettingsFile();
  for (const bool autoPause : {true, false}) {
    SCOPED_TRACE(autoPause);
    frontend::GameSettings settings;
    settings.AutoPause = autoPause;
    // Written before the window is opened, because the new window has to start with this choice.
    ASSERT_TRUE(frontend::SaveSettings(settingsFile, settings));
    OpenWindow();
    PlayFromTitle();
    const std::string before = Snapshot(session.State);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Ticks(20);
    EXPECT_EQ(Paused(), autoPause);
    // One line for both cases: with the setting on the comparison must be true, as nothing moved;
    // with it off it must be false, as the 20 ticks were played.
    EXPECT_EQ(Snapshot(session.State) == before, autoPause);
    // Back in the window, play waits for the player to ask.
    other.hide();
    form->activateWindow();
    // Activation arrives as an event from the window system, so the test waits for it before it
    // asks whether play is still paused.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(Paused(), autoPause);
    form.reset();
  }
}

TEST_F(PlayerAidsTest, PlayPausesWhenTheWindowIsMinimised) {
  WriteGame({Meadow()});
  OpenWindow();
  PlayFromTitle();
  // Play is stopped here by the change of window state alone; no second window takes the focus.
  // Restoring the window must not undo the pause.
  form->setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(Paused());
  form->setWindowState(Qt::WindowNoState);
  EXPECT_TRUE(Paused()) << "play went on unasked";
}

TEST_F(PlayerAidsTest, AutoPauseNeverTouchesScreensWithoutPlay) {
  WriteGame({Meadow()});
  OpenWindow();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_FALSE(Paused());
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Key(Qt::Key_P);
  EXPECT_FALSE(Paused()) << "paused on the title screen";
  EXPECT_EQ(Visible(), kTitleScreen);
}

TEST_F(PlayerAidsTest, RAndThePadsYRestartTheLevelFromItsIntro) {
  WriteGame({Meadow()});
  OpenWindow();
  Click(form->playthegamebutton);
  // Taken on the intro, before the button starts play, so it holds the level as loaded.
  const std::string start = Snapshot(session.State);
  Click(form->Button1);
  Ticks(11);
  Key(Qt::Key_Down);
  Key(Qt::Key_P);
  // Makes sure that there is something to undo: ticks, a step down and a pause have gone before.
  ASSERT_NE(Snapshot(session.State), start);
  // Dropping the calls of the first intro leaves only those that the restart makes for the
  // comparison below.
  woolbix.calls.clear();
  Key(Qt::Key_R);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(woolbix.calls, (std::vector<std::string>{"Open auto woolbix.wav", "Play wait", "Close"}));
  // These are Meadow's own numbers: the player at 10, 10 and two sheep, whatever the generator and
  // the step down did before.
  EXPECT_EQ(session.State.PlayerX, 10);
  EXPECT_EQ(session.State.PlayerY, 10);
  EXPECT_EQ(session.State.SheepCount, 2);
  Click(form->Button1);
  EXPECT_EQ(Visible(), kPlayScreen);
  // Nothing to restart elsewhere.
  Key(Qt::Key_Escape);
  Key(Qt::Key_R);
  EXPECT_EQ(Visible(), kTitleScreen);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PlayerAidsTest, WasdMoveAsTheArrowsDuringPlayAndTypeInThePasswordBox) {
  WriteGame({Meadow()});
  OpenWindow();
  form->PasswordBox->setFocus();
  form->PasswordBox->clear();
  // Sent straight to the box, the letters must arrive as text, and P must not pause.
  for (const Qt::Key key : {Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_P, Qt::Key_R})
    QTest::keyClick(form->PasswordBox, key);
  EXPECT_EQ(form->PasswordBox->text(), "wasdpr");
  EXPECT_FALSE(Paused());
  // Puts back the text a fresh window has, so that PlayFromTitle does not start from the letters
  // just typed.
  form->PasswordBox->setText("PASSWORD");
  PlayFromTitle();
  struct Step {
    Qt::Key key;
    int x, y;
  };
  // The steps walk a square, right, down, left and up, and end at 10, 10 where they began. Each
  // position is checked, so two swapped keys would be noticed.
  for (const Step& step :
       {Step{Qt::Key_D, 11, 10}, Step{Qt::Key_S, 11, 11}, Step{Qt::Key_A, 10, 11}, Step{Qt::Key_W, 10, 10}}) {
    Key(step.key);
    EXPECT_EQ(session.State.PlayerX, step.x);
    EXPECT_EQ(session.State.PlayerY, step.y);
  }
}

TEST_F(PlayerAidsTest, TheSpeedChangesTheTimerOnlyAndIsRemembered) {
  WriteGame({Meadow()});
  UseSettingsFile();
  OpenWindow();
  ASSERT_EQ(form->Timer1->interval(), 500);
  struct Step {
    Qt::Key key;
    int interval;
  };
  // From 500 the interval goes to 750, then 1000, stays at 1000 when asked to go slower still, and
  // comes back to 750. The file is read after each key, so the choice has to be saved at once and
  // not when the window closes.
  for (const Step& step : {Step{Qt::Key_BracketLeft, 750}, Step{Qt::Key_BracketLeft, 1000},
                           Step{Qt::Key_BracketLeft, 1000}, Step{Qt::Key_BracketRight, 750}}) {
    Key(step.key, Qt::ControlModifier);
    EXPECT_EQ(form->Timer1->interval(), step.interval);
    EXPECT_EQ(frontend::TickInterval(frontend::LoadSettings(settingsFile).Speed), step.interval);
  }
  EXPECT_TRUE(form->Aids().Notice().isVisible());
  EXPECT_EQ(form->PasswordBox->text(), "PASSWORD");

  // The same game at two speeds comes to the same end.
  std::vector<std::string> ends;
  // The first pass opens at the remembered 750 and slows to 1000; the second opens at 1000 and
  // quickens to 750. So the two games run at different speeds.
  for (const Qt::Key faster : {Qt::Key_BracketLeft, Qt::Key_BracketRight}) {
    form.reset();
    // Both windows start from the same clock reading, so a difference between the two ends cannot
    // come from the clock.
    clock.Set(43'200'000);
    OpenWindow();
    Key(faster, Qt::ControlModifier);
    PlayFromTitle();
    // Moves are tied to the tick number, not to time: Right is pressed after ticks 0, 7, 14, 21,
    // 28 and 35, six times in each game.
    for (int i = 0; i < 40; ++i) {
      Tick();
      if (i % 7 == 0) Key(Qt::Key_Right);
    }
    ends.push_back(Snapshot(session.State));
  }
  EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(PlayerAidsTest, TheFurthestLevelReachedIsInThePasswordBoxAtTheNextStart) {
  WriteGame({OneStepWin(), OneStepWin(), OneStepWin(), OneStepWin(), OneStepWin()});
  UseSettingsFile();
  OpenWindow();
  // Typed in small letters here, the password comes back in capitals after the restart.
  form->PasswordBox->setText("yak");
  Click(form->playthegamebutton);
  ASSERT_EQ(session.Levels.CurrentLevel, 4);
  // An earlier level reached later does not undo it.
  Key(Qt::Key_Return);
  Key(Qt::Key_Escape);
  form->PasswordBox->setText("TURNIP");
  Click(form->playthegamebutton);
  form.reset();

  OpenWindow();
  EXPECT_EQ(form->PasswordBox->text(), "YAK");
  Key(Qt::Key_Return);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  EXPECT_EQ(session.Levels.CurrentLevel, 4);
  form.reset();

  // Another list of the same name starts afresh.
  WriteGame({OneStepWin(), OneStepWin(), OneStepWin(), OneStepWin()});
  // The name of the list is the same, but it now has four levels instead of five, so progress has
  // to be tied to more than the name.
  OpenWindow();
  EXPECT_EQ(form->PasswordBox->text(), "PASSWORD");
  form.reset();
}

TEST_F(PlayerAidsTest, ProgressThatIsDamagedOrMissingOrNotOursMeansNone) {
  WriteGame({OneStepWin(), OneStepWin(), OneStepWin(), OneStepWin()});
  UseSettingsFile();
  const auto progress = folder.path() / "config/progress.conf";
  OpenWindow();
  form->PasswordBox->setText("YAK");
  // A real game writes the file first, so that the damaged versions below can use the very key the
  // window looks up.
  Click(form->playthegamebutton);
  form.reset();
  ASSERT_TRUE(std::filesystem::is_regular_file(progress));
  std::ifstream in(progress);
  const std::string good((std::istreambuf_iterator<char>(in)), {});
  // Cuts the key out of the text: in "[General]\nlist-ab=4\n" it starts at 10 and the '=' is at
  // 17, which gives the 7 characters "list-ab". This needs the first '=' of the file to be the one
  // after the key.
  const std::string key = good.substr(good.find("list-"), good.find('=') - good.find("list-"));

  const std::string cases[] = {
      std::string("\x00\xff[[\x01=\n", 7),
      "[General]\n" + key + "=banana\n",
      "[General]\n" + key + "=99\n",  // no such level in the list
      "[General]\n" + key + "=0\n",
  };
  for (const std::string& bytes : cases) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the window reads it.
    std::ofstream(progress, std::ios::binary) << bytes;
    OpenWindow();
    EXPECT_EQ(form->PasswordBox->text(), "PASSWORD") << bytes;
    EXPECT_TRUE(boxes.shown.empty());
    form.reset();
  }
  std::filesystem::remove(progress);
  std::filesystem::create_directory(progress);
  OpenWindow();
  EXPECT_EQ(form->PasswordBox->text(), "PASSWORD");
  // The click that started a game above now meets a directory where the file should be: it stays,
  // and the player sees no message.
  Click(form->playthegamebutton);
  EXPECT_TRUE(std::filesystem::is_directory(progress));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PlayerAidsTest, MutingIsToldAndMarkedAndARememberedMuteIsToldAtTheStart) {
  WriteGame({Meadow()});
  UseSettingsFile();
  OpenWindow();
  EXPECT_FALSE(form->Aids().MutedMark().isVisible());
  EXPECT_FALSE(form->Aids().Notice().isVisible());
  Key(Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(form->Aids().MutedMark().isVisible());
  EXPECT_TRUE(form->Aids().Notice().isVisible());
  PlayFromTitle();
  EXPECT_TRUE(form->Aids().MutedMark().isVisible()) << "the mark went with the title";
  form.reset();

  // Nobody presses a key in this window: mark and notice both come from the remembered mute.
  OpenWindow();
  EXPECT_TRUE(form->Aids().MutedMark().isVisible());
  EXPECT_TRUE(form->Aids().Notice().isVisible());
  Key(Qt::Key_M, Qt::ControlModifier);
  EXPECT_FALSE(form->Aids().MutedMark().isVisible());
}

}  // namespace
}  // namespace frontend_test

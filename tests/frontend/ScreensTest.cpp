// The six screens and the road of one game through them.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

using Calls = std::vector<std::string>;

// The texts the window shows, as its own tables hold them: the tables' texts
// are checked on their own.
std::string Caption(const frontend::TextTables& tables, int start, int step) {
  // The table counts from 1 and wraps round, so the index is shifted to 0 for the remainder and
  // back again. With five captions, start 4 and step 2 give (3 + 2) % 5 + 1 = 1.
  return tables.ButtonCaptions[(start - 1 + step) % tables.CaptionCount + 1];
}
std::string Message(const frontend::TextTables& tables, int start, int step) {
  // The same wrap as for the captions, but counted separately, since the two lists do not move on
  // together.
  return tables.CompletionMessages[(start - 1 + step) % tables.MessageCount + 1];
}

TEST_F(WindowTest, OneGameGoesThroughAllSixScreens) {
  WriteGame({OneStepWin(), OneStepWin()});
  OpenWindow();
  // Read before the first click, so that later texts can be counted as steps 0, 1 and so on from
  // wherever the tables start.
  const int captionStart = session.Tables.CaptionIndex;
  const int messageStart = session.Tables.MessageIndex;

  Click(form->aboutbutton);
  EXPECT_EQ(Visible(), kAboutScreen);
  EXPECT_EQ(form->Button1->text(), "&Okey Dokey");
  // Button1 serves the about, intro and final screens alike; AboutShowing and FinalShowing are 1
  // while their own screen is up.
  EXPECT_EQ(form->AboutShowing, 1);
  Click(form->Button1);
  EXPECT_EQ(Visible(), kTitleScreen);
  EXPECT_EQ(form->AboutShowing, 0);

  Click(form->playthegamebutton);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  EXPECT_EQ(form->Button1->text().toStdString(), Caption(session.Tables, captionStart, 0));
  EXPECT_EQ(form->sheepnumlabel->Caption(), "Sheep: 1");
  EXPECT_EQ(form->snailznumlabel->Caption(), "Snails: 0");
  EXPECT_EQ(form->passwordlabel->Caption(), "Password: ");
  EXPECT_EQ(session.Levels.CurrentLevel, 1);

  Click(form->Button1);
  EXPECT_EQ(Visible(), kPlayScreen);
  EXPECT_EQ(session.State.Running, 1);
  EXPECT_EQ(form->sheepgotlabel->Caption(), "Sheep: 0 out of 1");
  EXPECT_EQ(form->securitylabel->Caption(), "Keys: 0");

  Key(Qt::Key_Right);
  // The step and the sheep count come from the key itself, before any tick; the end screen is
  // looked for only after one.
  EXPECT_EQ(session.State.PlayerX, 11);
  EXPECT_EQ(form->sheepgotlabel->Caption(), "Sheep: 1 out of 1");
  EXPECT_EQ(munchies.calls, (Calls{"Open wave munchies.wav", "Play"}));

  Tick();
  EXPECT_EQ(Visible(), kLevelEndScreen);
  EXPECT_EQ(session.State.Running, 0);
  EXPECT_EQ(form->nextlevelbutton->text().toStdString(), Message(session.Tables, messageStart, 0));

  Click(form->nextlevelbutton);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  EXPECT_EQ(session.Levels.CurrentLevel, 2);
  EXPECT_EQ(form->passwordlabel->Caption(), "Password: TURNIP");
  EXPECT_EQ(form->Button1->text().toStdString(), Caption(session.Tables, captionStart, 1));

  Click(form->Button1);
  Key(Qt::Key_Right);
  Tick();
  EXPECT_EQ(form->nextlevelbutton->text().toStdString(), Message(session.Tables, messageStart, 1));
  // Level 2 is the last of the two, so the same button that led to an intro before now leads to
  // the final screen.
  Click(form->nextlevelbutton);
  EXPECT_EQ(Visible(), kFinalScreen);
  EXPECT_EQ(form->FinalShowing, 1);
  EXPECT_EQ(form->Button1->text(), "&That's crap");
  // The final picture at its own size from the corner of the about image.
  EXPECT_EQ(form->aboutimage->Picture().size(), QSize(100, 80));
  EXPECT_EQ(form->aboutimage->Picture().pixelColor(50, 40), QColor(Qt::darkCyan));

  Click(form->Button1);
  EXPECT_EQ(Visible(), kTitleScreen);
  EXPECT_EQ(form->FinalShowing, 0);
  EXPECT_EQ(session.State.Running, 0);

  // The next game starts afresh from the password box.
  Click(form->playthegamebutton);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  // The game before ended on level 2; the new one does not carry on from there.
  EXPECT_EQ(session.Levels.CurrentLevel, 1);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WindowTest, TheIntroShowsItsButtonOnlyAfterBothCuesHaveEnded) {
  WriteGame({OneStepWin()});
  OpenWindow();
  // The cues go on sounding for two and three rounds of the window's waiting. The fixture notes
  // one moment in each round, which makes the five below.
  woolbix.waitingCalls = 2;
  snailz.waitingCalls = 3;
  Click(form->playthegamebutton);
  // Button1 is in neither set, and the snail count joins only once the second cue plays.
  const Controls duringSheepCue = {"cutesheeppic", "sheepnumlabel", "passwordlabel"};
  const Controls duringSnailCue = {"cutesheeppic", "sheepnumlabel", "passwordlabel", "snailznumlabel"};
  ASSERT_EQ(moments.size(), 5u);
  for (std::size_t i = 0; i < moments.size(); ++i) {
    SCOPED_TRACE(i);
    const bool first = i < 2;
    EXPECT_EQ(moments[i].woolbixSounding, first);
    EXPECT_EQ(moments[i].snailzSounding, !first);
    EXPECT_EQ(moments[i].visible, first ? duringSheepCue : duringSnailCue);
  }
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  // Both opened before the first plays, each played to its end, both closed.
  EXPECT_EQ(woolbix.calls, (Calls{"Open auto woolbix.wav", "Play wait", "Close"}));
  EXPECT_EQ(snailz.calls, (Calls{"Open auto snailz.wav", "Play wait", "Close"}));
  EXPECT_FALSE(woolbix.IsOpen());
  EXPECT_FALSE(snailz.IsOpen());
}

// However long the cue, closing the window ends the wait.
TEST_F(WindowTest, ClosingTheWindowWhileAnIntroCuePlaysEndsTheIntro) {
  WriteGame({OneStepWin()});
  OpenWindow();
  woolbix.waitingCalls = 1'000'000'000;  // as good as for ever
  // Set before the click, because Click returns only when the intro is over. The timer fires while
  // the window handles events during the cue, so the close arrives in the middle of the wait.
  QTimer::singleShot(0, form.get(), [this] { form->close(); });
  Click(form->playthegamebutton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(woolbix.calls, (Calls{"Open auto woolbix.wav", "Play wait", "Close"}));
  // Both cues are opened before the first one plays, so the second must be closed even though its
  // turn never came.
  EXPECT_EQ(snailz.calls, (Calls{"Open auto snailz.wav", "Close"}));  // never played
  EXPECT_FALSE(form->Button1->isVisible());
  EXPECT_EQ(session.State.Running, 0);
}

TEST_F(WindowTest, AnIntroCueTheSoundSystemRefusesDoesNotHoldUpTheIntro) {
  WriteGame({OneStepWin()});
  OpenWindow();
  // A refused cue counts as one that has ended: the intro goes on to its button and no message box
  // is shown.
  woolbix.refusePlay = true;
  snailz.refusePlay = true;
  Click(form->playthegamebutton);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(WindowTest, SnailsEatingTwoSheepInOneTickAskTheirCueTwiceWithoutRestartingIt) {
  using rules::Sheep;
  using rules::Snail;
  using rules::Wall;
  // Two walled-in sheep, each with a snail beside it; a third sheep far off
  // keeps the level going.
  WriteGame({OneStepWin()
                 .Set(30, 30, Sheep)
                 .Set(29, 30, Wall)
                 .Set(30, 29, Wall)
                 .Set(30, 31, Wall)
                 .Set(31, 30, Snail)
                 .Set(30, 40, Sheep)
                 .Set(29, 40, Wall)
                 .Set(30, 39, Wall)
                 .Set(30, 41, Wall)
                 .Set(31, 40, Snail)});
  OpenWindow();
  PlayFromTitle();
  Tick();
  // Each eaten sheep asks for the cue, which makes two calls to Play, but the second finds it
  // still sounding and so there is one start. The file is opened only once.
  EXPECT_EQ(numnum.calls, (Calls{"Open auto numnum.wav", "Play", "Play"}));
  EXPECT_EQ(numnum.starts, 1);
  EXPECT_EQ(munchies.starts, 0);
}

// Each intro takes the next caption, whether it follows a win, a loss or a new game: steps 0, 1, 2
// and 3 here. The win messages move on only with a win, so the loss in the middle leaves step 1
// for the second win.
TEST_F(WindowTest, ALostLevelIsPlayedAgainFromItsIntroAndTheMessagesWaitForAWin) {
  WriteGame({OneStepWin(), SnailTakesTheSheep()});
  OpenWindow();
  const int captionStart = session.Tables.CaptionIndex;
  const int messageStart = session.Tables.MessageIndex;
  PlayFromTitle();
  Key(Qt::Key_Right);
  Tick();
  EXPECT_EQ(form->nextlevelbutton->text().toStdString(), Message(session.Tables, messageStart, 0));
  Click(form->nextlevelbutton);
  EXPECT_EQ(form->Button1->text().toStdString(), Caption(session.Tables, captionStart, 1));
  Click(form->Button1);

  // The snails' phase runs on from the level before: within two ticks the
  // snail eats the only sheep.
  Tick();
  // The second tick is sent only when the first did not end the level, so the test holds for
  // either phase.
  if (Visible() != kLevelEndScreen) Tick();
  EXPECT_EQ(Visible(), kLevelEndScreen);
  // A loss has its own fixed text, which does not come from the message table.
  EXPECT_EQ(form->nextlevelbutton->text(), "Rectum. Gotta do the level again.");
  EXPECT_EQ(numnum.starts, 1);
  Click(form->nextlevelbutton);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  // The same button goes on after a win and repeats after a loss, so the level stays at 2.
  EXPECT_EQ(session.Levels.CurrentLevel, 2);
  EXPECT_EQ(form->Button1->text().toStdString(), Caption(session.Tables, captionStart, 2));

  // A new game from the title takes the next caption too, and the next win the
  // next message.
  Click(form->Button1);
  Key(Qt::Key_Escape);
  ASSERT_EQ(Visible(), kTitleScreen);
  Click(form->playthegamebutton);
  EXPECT_EQ(session.Levels.CurrentLevel, 1);
  EXPECT_EQ(form->Button1->text().toStdString(), Caption(session.Tables, captionStart, 3));
  Click(form->Button1);
  Key(Qt::Key_Right);
  Tick();
  EXPECT_EQ(form->nextlevelbutton->text().toStdString(), Message(session.Tables, messageStart, 1));
}

// A game of a single level, where a win leaves no next level and so leads straight to the final
// screen; after is the screen reached by the button on the end screen.
struct OneLevelCase {
  const char* name;
  testing_support::LevelBuilder level;
  bool pressRight;
  Controls after;
};

class OneLevelTest : public WindowTest, public ::testing::WithParamInterface<OneLevelCase> {};

TEST_P(OneLevelTest, AWinEndsTheGameAndALossPlaysTheLevelAgain) {
  WriteGame({GetParam().level});
  OpenWindow();
  PlayFromTitle();
  if (GetParam().pressRight) Key(Qt::Key_Right);
  // In a new game one tick is enough for the snail to reach the sheep, unlike in a level that
  // follows another.
  Tick();
  ASSERT_EQ(Visible(), kLevelEndScreen);
  Click(form->nextlevelbutton);
  EXPECT_EQ(Visible(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneLevelTest,
                         ::testing::Values(OneLevelCase{"Won", OneStepWin(), true, kFinalScreen},
                                           OneLevelCase{"Lost", SnailTakesTheSheep(), false, kLevelIntroScreen}),
                         [](const ::testing::TestParamInfo<OneLevelCase>& info) {
                           // GoogleTest adds this to the test's name, so it must be unique and
                           // hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(WindowTest, EscapeDuringPlayGoesBackToTheTitleAtOnce) {
  WriteGame({OneStepWin()});
  OpenWindow();
  PlayFromTitle();
  Key(Qt::Key_Escape);
  EXPECT_EQ(Visible(), kTitleScreen);
  EXPECT_EQ(session.State.Running, 0);
  // Ticks of the abandoned level do nothing.
  const rules::GameState before = session.State;
  Tick();
  // The copy was taken after Escape, so a difference could only come from this one tick.
  EXPECT_EQ(session.State.TickMod2, before.TickMod2);
}

TEST_F(WindowTest, KeysDoNothingOffThePlayScreen) {
  WriteGame({OneStepWin(), OneStepWin()});
  OpenWindow();
  const auto pressAll = [&](const Controls& screen) {
    // Names the screen in a failure by the first of its controls.
    SCOPED_TRACE(*screen.begin());
    const rules::GameState before = session.State;
    // Right comes first because it would be the winning step if the intro screen let it through,
    // and Escape is among them because during play it leaves the level.
    for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Up}) Key(key);
    EXPECT_EQ(Visible(), screen);
    EXPECT_EQ(session.State.PlayerX, before.PlayerX);
    EXPECT_EQ(session.State.PlayerY, before.PlayerY);
    // The whole grid is compared, so a change far from the player would be noticed too.
    EXPECT_EQ(session.State.Grid.cells, before.Grid.cells);
  };
  pressAll(kTitleScreen);
  Click(form->aboutbutton);
  pressAll(kAboutScreen);
  Click(form->Button1);
  Click(form->playthegamebutton);
  pressAll(kLevelIntroScreen);
  // Two levels are needed: the first gives an end screen that leads on to another intro, the
  // second leads to the final screen.
  Click(form->Button1);
  Key(Qt::Key_Right);
  Tick();
  pressAll(kLevelEndScreen);
  Click(form->nextlevelbutton);
  Click(form->Button1);
  Key(Qt::Key_Right);
  Tick();
  Click(form->nextlevelbutton);
  pressAll(kFinalScreen);
  // One Play for each of the two winning steps; the keys pressed on the other screens added none,
  // and the file was opened once for both levels.
  EXPECT_EQ(munchies.calls, (Calls{"Open wave munchies.wav", "Play", "Play"}));
}

TEST_F(WindowTest, TheAboutScreenComesAndGoesAnyNumberOfTimes) {
  WriteGame({OneStepWin()});
  OpenWindow();
  // Several rounds, because something left over from one visit would only show in the next.
  for (int i = 0; i < 3; ++i) {
    Click(form->aboutbutton);
    ASSERT_EQ(Visible(), kAboutScreen);
    Click(form->Button1);
    ASSERT_EQ(Visible(), kTitleScreen);
  }
}

TEST_F(WindowTest, AcceleratorsAndEnterWorkTheButtons) {
  WriteGame({OneStepWin()});
  OpenWindow();
  // A button pressed by its accelerator is seen pressed for a moment first.
  const auto reaches = [this](const Controls& screen) {
    // Returns as soon as the screen is there and gives up after two seconds, handling events in
    // between so that the button's delayed click can arrive.
    return QTest::qWaitFor([&] { return Visible() == screen; }, 2000);
  };
  Key(Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(reaches(kAboutScreen));
  Key(Qt::Key_Return);  // no control has the focus: the default button
  ASSERT_EQ(Visible(), kTitleScreen);
  Key(Qt::Key_P, Qt::AltModifier);
  ASSERT_TRUE(reaches(kLevelIntroScreen));
  // Key_Enter is the one on the number pad and Key_Return the main one; both have to work the
  // button.
  Key(Qt::Key_Enter);
  ASSERT_EQ(Visible(), kPlayScreen);
  Key(Qt::Key_Right);
  Tick();
  ASSERT_EQ(Visible(), kLevelEndScreen);
  Key(Qt::Key_Return);
  ASSERT_EQ(Visible(), kFinalScreen);
  Key(Qt::Key_T, Qt::AltModifier);  // "&That's crap"
  EXPECT_TRUE(reaches(kTitleScreen));
  // Hidden buttons take no accelerators.
  Key(Qt::Key_T, Qt::AltModifier);
  // Alt+T belonged to "&That's crap" and Alt+O to "&Okey Dokey", neither of which is on the title
  // screen.
  Key(Qt::Key_O, Qt::AltModifier);
  // A click by accelerator comes late, so without this wait the check could pass before a wrongly
  // accepted key had taken effect.
  QTest::qWait(300);
  EXPECT_EQ(Visible(), kTitleScreen);
}

}  // namespace
}  // namespace frontend_test

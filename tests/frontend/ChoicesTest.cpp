// What the game does where a file of the set lets it down: it says so, and
// goes on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <filesystem>

#include "frontend/BuiltInPictures.h"
#include "frontend/PlayAreaSurface.h"
#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

using Texts = std::vector<std::string>;

TEST_F(WindowTest, ALevelThatCannotBeLoadedIsReportedAndTheGameGoesBackToTheTitle) {
  WriteGame({OneStepWin()});
  OpenWindow();
  // Replaced only after the window is open: start-up has already counted the level by then, so the
  // failure falls on the click that loads it.
  folder.WriteBytes("level01.lvl", std::string("\x01\x00\x00", 3));  // cut short
  Click(form->playthegamebutton);
  EXPECT_EQ(BoxTexts(), (Texts{"Read beyond end of file."}));
  EXPECT_EQ(Visible(), kTitleScreen);
  EXPECT_EQ(session.State.Running, 0);
  // No cue may have been touched, since the level has to load before its intro begins.
  EXPECT_TRUE(woolbix.calls.empty());
}

TEST_F(WindowTest, AnEmptyLevelListIsToldWhenAGameIsAskedFor) {
  WriteGame({});
  // Overwrites the list that WriteGame made. Start-up accepts a list that yields no level without
  // a box; the message waits for the click.
  folder.WriteText("levels.lst", {"", "gone.lvl"});
  OpenWindow();
  EXPECT_TRUE(boxes.shown.empty());
  Click(form->playthegamebutton);
  EXPECT_EQ(
      BoxTexts(),
      (Texts{"There are no levels to play: no line of the level list levels.lst names a level file that exists."}));
  EXPECT_EQ(Visible(), kTitleScreen);
}

TEST_F(WindowTest, ATilePictureThatCannotBeLoadedIsReportedAndDrawsNothing) {
  WriteGame({OneStepWin().Set(12, 10, rules::Wall)});
  // Removed before the window opens, because start-up is when the tiles are loaded and a failure
  // reported.
  std::filesystem::remove(folder.path() / "t1.bmp");
  OpenWindow();
  EXPECT_EQ(BoxTexts(), (Texts{"Can't load the picture \"t1.bmp\": File not found."}));
  EXPECT_EQ(Visible(), kTitleScreen);
  // The rest of the start-up was done.
  EXPECT_EQ(session.Levels.LevelCount, 1);
  EXPECT_EQ(numnum.calls.size(), 1u);
  PlayFromTitle();
  // Lets queued events, repaints among them, run before the picture is taken.
  QCoreApplication::processEvents();
  // The wall's position keeps the open ground that the play start painted.
  const QImage shown = form->Canvas()->grab(QRect(48 + 6 * 30, 16 + 4 * 30, 30, 30)).toImage();
  // The grabbed square starts at x = 48 + 180 = 228 and y = 16 + 120 = 136 and is one 30-pixel
  // tile, so (15, 15) is its middle.
  EXPECT_EQ(shown.pixelColor(15, 15), TileColour(rules::Empty));
}

TEST_F(WindowTest, AFinalPictureThatCannotBeLoadedStillLeavesTheWayBack) {
  WriteGame({OneStepWin()});
  std::filesystem::remove(folder.path() / "final.bmp");
  OpenWindow();
  WinTheOneStepGame();
  EXPECT_EQ(BoxTexts(), (Texts{"Can't load the picture \"final.bmp\": File not found."}));
  EXPECT_EQ(Visible(), kFinalScreen);
  EXPECT_TRUE(form->aboutimage->Picture().isNull());
  Click(form->Button1);
  EXPECT_EQ(Visible(), kTitleScreen);
}

// Shown in the view's place from its top-left corner, a larger picture keeps
// only what shows, to be enlarged at a zoom.
TEST_F(WindowTest, AFinalPictureLargerThanTheViewKeepsWhatShows) {
  WriteGame({OneStepWin()});
  QImage large(1000, 800, QImage::Format_RGB32);
  large.fill(Qt::blue);
  large.setPixelColor(299, 299, Qt::red);
  folder.WritePicture("final.bmp", large);
  OpenWindow();
  WinTheOneStepGame();
  ASSERT_EQ(Visible(), kFinalScreen);
  EXPECT_TRUE(boxes.shown.empty());
  const QImage kept = form->aboutimage->Picture();
  EXPECT_EQ(kept.size(), QSize(300, 300));
  EXPECT_EQ(kept.pixelColor(299, 299), QColor(Qt::red));
}

TEST_F(WindowTest, TheAboutScreenShowsTheLegendAlsoAfterAFinalScreen) {
  WriteGame({OneStepWin()});
  OpenWindow();
  const QImage legend = frontend::MakePlayAreaPicture(frontend::BuiltInPicture("legend.bmp"));
  WinTheOneStepGame();
  ASSERT_EQ(Visible(), kFinalScreen);
  Click(form->Button1);
  Click(form->aboutbutton);
  EXPECT_EQ(form->aboutimage->Picture(), legend);
  // Play drew on the play area's picture, not on the about screen's copy.
  EXPECT_NE(form->playarea->Picture(), legend);
}

// Made when first shown and let go while hidden, each screen's picture is on
// the screen again, as it was, every time its screen comes back.
TEST_F(WindowTest, EachScreensPictureShowsAgainEveryTimeItsScreenComesBack) {
  WriteGame({OneStepWin()});
  OpenWindow();
  const auto shown = [this](frontend::PaintedControl* control) {
    return form->Canvas()->grab(control->Shown()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage logo = frontend::BuiltInPicture("logo.bmp").convertToFormat(QImage::Format_RGB32);
  const QImage legend = frontend::MakePlayAreaPicture(frontend::BuiltInPicture("legend.bmp"));
  const QImage lamb = frontend::BuiltInPicture("lamb.bmp").convertToFormat(QImage::Format_RGB32);
  std::vector<QImage> intros;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(shown(form->logoimage), logo);
    Click(form->aboutbutton);
    EXPECT_EQ(shown(form->aboutimage), legend);
    Click(form->Button1);
    Click(form->playthegamebutton);
    ASSERT_EQ(Visible(), kLevelIntroScreen);
    intros.push_back(shown(form->cutesheeppic));
    // Above the first label the photograph shows alone.
    EXPECT_EQ(intros.back().copy(0, 0, lamb.width(), 40), lamb.copy(0, 0, lamb.width(), 40));
    Click(form->Button1);
    Key(Qt::Key_Escape);
    ASSERT_EQ(Visible(), kTitleScreen);
  }
  EXPECT_EQ(intros[0], intros[1]);
}

TEST_F(WindowTest, ASoundCueThatFailsToOpenIsReportedOnceAndTheGameGoesOnWithoutIt) {
  WriteGame({OneStepWin()});
  // Both errors are set up front but surface at different times: munchies is opened during
  // start-up, woolbix only when a level intro begins.
  munchies.openError = "File not found";
  woolbix.openError = "Unrecognized audio format";
  OpenWindow();
  const std::string munchiesFailure = "Can't open the sound \"munchies.wav\" for munchiessound: File not found.";
  EXPECT_EQ(BoxTexts(), (Texts{munchiesFailure}));
  EXPECT_EQ(session.Levels.LevelCount, 1);  // start-up went on
  Click(form->playthegamebutton);
  EXPECT_EQ(BoxTexts(), (Texts{munchiesFailure,
                               "Can't open the sound \"woolbix.wav\" for woolbixsound: Unrecognized audio format."}));
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  // The intro passes over the failed woolbix cue and still starts snailz.
  EXPECT_EQ(snailz.starts, 1);
  Click(form->Button1);
  Key(Qt::Key_Right);
  EXPECT_EQ(session.State.SheepEaten, 1);
  Key(Qt::Key_Escape);
  Click(form->playthegamebutton);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  EXPECT_EQ(boxes.shown.size(), 2u);
  // One recorded call each, after two intros and an eaten sheep: a cue that failed to open is not
  // tried again.
  EXPECT_EQ(woolbix.calls.size(), 1u);
  EXPECT_EQ(munchies.calls.size(), 1u);
}

}  // namespace
}  // namespace frontend_test

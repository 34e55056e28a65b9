// The program's start-up: the fatal checks of the graphics set and the
// level list, and the window it opens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

// One way to spoil a complete game folder, with the message expected for it. The name becomes part
// of the test's name, so it must be unique and made of letters, digits or underscores. The message
// is a regular expression, which is why its full stops are escaped.
struct FatalCase {
  const char* name;
  std::function<void(const GameFolder&)> spoil;
  const char* message;  // as a pattern
};

// GoogleTest runs suites whose names end in DeathTest before the others, so the ending of this
// name matters.
class StartUpDeathTest : public WindowTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(StartUpDeathTest, EndsWithItsMessageBeforeTheWindowIsShown) {
  WriteGame({OneStepWin()});
  // Spoils a folder that was complete a moment ago, so the one thing changed is the reason the
  // program ends.
  GetParam().spoil(folder);
  testing_support::FakeMessageBoxes printing = testing_support::StartUpDeathBoxes();
  // The block runs in a child process, so the exit does not end the test program. If the
  // constructor returned, the block would run to its end without exiting and the test would fail.
  // The exit code is 0 although the error is fatal, and the pattern also demands that no window
  // had been shown when the message came.
  EXPECT_EXIT(
      {
        frontend::TForm1 window(session, frontend::FormPlatform{printing, munchies, numnum, woolbix, snailz, {}});
        window.show();
      },
      testing::ExitedWithCode(0), std::string("\\[Error\\|") + GetParam().message + "\\|stop\\|windows shown: 0\\]");
}

INSTANTIATE_TEST_SUITE_P(Cases, StartUpDeathTest,
                         ::testing::Values(FatalCase{"NoGraphicsSet",
                                                     [](const GameFolder& f) {
                                                       std::filesystem::remove(f.path() / "gfx.dat");
                                                     },
                                                     "GFX\\.DAT doesn't exist\\. I want\\. I want\\."},
                                           FatalCase{"SixteenLines",
                                                     [](const GameFolder& f) {
                                                       std::vector<std::string> lines = GameFolder::StandardSetLines();
                                                       // Keeps the first 16 lines as they are, so the fault
                                                       // is the length of the file and not what a line
                                                       // says.
                                                       lines.resize(16);
                                                       f.WriteText("gfx.dat", lines);
                                                     },
                                                     "GFX\\.DAT is a pile of shite\\. Oh bugger\\."},
                                           FatalCase{"NoLevelList",
                                                     [](const GameFolder& f) {
                                                       std::vector<std::string> lines = GameFolder::StandardSetLines();
                                                       // The second line of gfx.dat names the level list.
                                                       // No file of this name is written, and the message
                                                       // has to repeat the name from the line.
                                                       lines[1] = "Farm Levels.lst";
                                                       f.WriteText("gfx.dat", lines);
                                                     },
                                                     "Can't find Farm Levels\\.lst\\. Oh bugger\\."}),
                         [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, OpensCentredOnTheTitleScreenWithThePlayButtonFocused) {
  WriteGame({OneStepWin()});
  OpenWindow();
  EXPECT_EQ(Visible(), kTitleScreen);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(form->windowTitle(), "WOOLBIX!");
  EXPECT_EQ(form->size(), QSize(400, 436));
  // Equal minimum and maximum sizes mean that the player cannot resize the window.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_FALSE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect outer = form->frameGeometry();
  // Centred by the outer frame, title bar included, on the full screen and not on the part that
  // panels leave free. With a frame 468 high on a screen of 1080 rows the top would be (1080 -
  // 468) / 2 = 306.
  EXPECT_EQ(outer.top(), (screen.height() - outer.height()) / 2);
  EXPECT_EQ(outer.left(), (screen.width() - outer.width()) / 2);
  EXPECT_EQ(form->focusWidget(), form->playthegamebutton);
  EXPECT_EQ(form->Timer1->interval(), 500);
  // The timer already runs on the title screen, while Running is still 0.
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_EQ(session.State.Running, 0);
  EXPECT_EQ(session.Levels.LevelCount, 1);
  EXPECT_EQ(form->AboutShowing, 0);
  EXPECT_EQ(form->FinalShowing, 0);
}

TEST_F(WindowTest, TabGoesRoundTheTitleScreensControlsInTheirOrder) {
  WriteGame({OneStepWin()});
  OpenWindow();
  // The focus starts on playthegamebutton, so the first Tab leads to exitbutton. That button is
  // listed twice to show that the round closes after four controls.
  const std::vector<QWidget*> order = {form->exitbutton, form->aboutbutton, form->PasswordBox, form->playthegamebutton,
                                       form->exitbutton};
  for (QWidget* next : order) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
  // The loop ended on exitbutton, so one step back crosses the join of the round in the other
  // direction.
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form->playthegamebutton);
}

TEST_F(WindowTest, TabIntoThePasswordBoxLeavesItsTextUnselected) {
  WriteGame({OneStepWin()});
  OpenWindow();
  // The button just before the box in the Tab order, so that a single Tab enters it. Qt by itself
  // selects a line edit's whole text when Tab brings the focus, and typing would then replace it.
  form->aboutbutton->setFocus();
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form->PasswordBox);
  EXPECT_FALSE(form->PasswordBox->hasSelectedText());
}

// What the test expects of one control. Bounds are in the window's own pixels, and a fontPixels of
// 0 marks a control whose font is not compared.
struct Place {
  const char* name;
  QRect bounds;
  int fontPixels;  // 0: no text
  bool bold;
  QString text;
};

TEST_F(WindowTest, ControlsStandWhereTheFormPutsThem) {
  WriteGame({OneStepWin()});
  OpenWindow();
  const frontend::TForm1& f = *form;
  // What was found for one control. Painted labels, painted images and real widgets answer through
  // different calls, so the three lambdas below bring them to this one form.
  struct Seen {
    QRect bounds;
    QFont font;
    QString text;
  };
  const auto label = [](const frontend::TLabel* l) { return Seen{l->Bounds(), l->Style().Font, l->Caption()}; };
  // An image has neither font nor caption, so it gets a default font, which the loop does not look
  // at, and an empty text.
  const auto image = [](const frontend::PaintedControl* c) { return Seen{c->Bounds(), QFont(), QString()}; };
  const auto widget = [](const QWidget* w, const QString& text) { return Seen{w->geometry(), w->font(), text}; };
  // Each row pairs the expectation with what the form shows now. The rows include controls that
  // are not visible on the title screen, so their places are checked without going to their
  // screens.
  const std::vector<std::pair<Place, Seen>> places = {
      {{"cutesheeppic", QRect(56, 40, 284, 319), 0, false, {}}, image(f.cutesheeppic)},
      {{"Bevel1", QRect(48, 352, 297, 57), 0, false, {}}, image(f.Bevel1)},
      {{"playarea", QRect(48, 16, 300, 300), 0, false, {}}, image(f.playarea)},
      {{"logoimage", QRect(8, 8, 385, 156), 0, false, {}}, image(f.logoimage)},
      {{"creditmessage", QRect(8, 168, 385, 15), 12, true, f.creditmessage->Caption()}, label(f.creditmessage)},
      {{"sheepnumlabel", QRect(24, 80, 353, 41), 37, true, {}}, label(f.sheepnumlabel)},
      {{"snailznumlabel", QRect(24, 184, 353, 41), 37, true, {}}, label(f.snailznumlabel)},
      {{"aboutimage", QRect(48, 16, 300, 300), 0, false, {}}, image(f.aboutimage)},
      {{"passwordlabel", QRect(8, 320, 377, 41), 16, true, {}}, label(f.passwordlabel)},
      {{"playthegamebutton", QRect(88, 224, 225, 41), 13, false, "&Play the Game"},
       widget(f.playthegamebutton, f.playthegamebutton->text())},
      {{"exitbutton", QRect(88, 352, 225, 41), 13, false, "E&xit"}, widget(f.exitbutton, f.exitbutton->text())},
      {{"Button1", QRect(112, 368, 169, 33), 12, false, {}}, widget(f.Button1, f.Button1->text())},
      {{"nextlevelbutton", QRect(16, 176, 369, 57), 16, true, {}},
       widget(f.nextlevelbutton, f.nextlevelbutton->text())},
      {{"aboutbutton", QRect(88, 288, 225, 41), 13, false, "&About the Game"},
       widget(f.aboutbutton, f.aboutbutton->text())},
      {{"PasswordBox", QRect(88, 400, 225, 22), 12, true, "PASSWORD"}, widget(f.PasswordBox, f.PasswordBox->text())},
  };
  for (const auto& [want, seen] : places) {
    SCOPED_TRACE(want.name);
    EXPECT_EQ(seen.bounds, want.bounds);
    EXPECT_EQ(seen.text, want.text);
    // Controls without text end here, after bounds and text have been compared.
    if (want.fontPixels == 0) continue;
    EXPECT_EQ(seen.font.family(), "Arial");
    EXPECT_EQ(seen.font.pixelSize(), want.fontPixels);
    EXPECT_EQ(seen.font.bold(), want.bold);
  }
  // The status labels fit their text from their corner.
  EXPECT_EQ(f.sheepgotlabel->Bounds().topLeft(), QPoint(64, 360));
  // Only the corner is compared for these two labels, because their width and height follow from
  // the text and the font.
  EXPECT_EQ(f.securitylabel->Bounds().topLeft(), QPoint(64, 384));
  EXPECT_EQ(f.playarea->Cursor(), Qt::CrossCursor);
  // The wording of the credit is left open: its row above takes the expected text from the label
  // itself, so all that is asked of it is that it is not empty.
  EXPECT_FALSE(f.creditmessage->Caption().isEmpty());
}

TEST_F(WindowTest, ExitEndsTheProgramAtOnceWithCodeZero) {
  WriteGame({OneStepWin()});
  // The click has to end the process before it returns. If the button only closed the window, the
  // next statement would write its text to stderr, and the matcher, which wants output without
  // that text, would fail. The window is opened inside the block, so it exists only in the child
  // process.
  EXPECT_EXIT(
      {
        OpenWindow();
        // All is read at start-up; the ended program leaves no folder behind.
        std::filesystem::remove_all(folder.path());
        Click(form->exitbutton);
        std::fputs("still running", stderr);
      },
      testing::ExitedWithCode(0), testing::Not(testing::HasSubstr("still running")));
}

}  // namespace
}  // namespace frontend_test

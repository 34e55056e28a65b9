/*
 * Drives a real TForm1 from test code and reads back what it shows. Platform() hands the window
 * the fixture's fakes and a callback that records each intro wait in `moments`; OpenWindow()
 * builds the form on them, and the input helpers and Visible() then work through `form`, so they
 * need OpenWindow() first. Screens are compared as whole sets of control names, so a control too
 * many fails a test just as a missing one does.
 */
#include "tests/support/WindowFixture.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/EventPump.h"

namespace frontend_test {

const Controls kTitleScreen = {"logoimage",   "creditmessage", "playthegamebutton",
                               "aboutbutton", "exitbutton",    "PasswordBox"};
const Controls kAboutScreen = {"aboutimage", "Button1"};
const Controls kLevelIntroScreen = {"cutesheeppic", "sheepnumlabel", "snailznumlabel", "passwordlabel", "Button1"};
const Controls kPlayScreen = {"playarea", "Bevel1", "sheepgotlabel", "securitylabel"};
// The play screen with nextlevelbutton added, which alone tells the two apart.
const Controls kLevelEndScreen = {"playarea", "Bevel1", "sheepgotlabel", "securitylabel", "nextlevelbutton"};
// The same names as kAboutScreen, so comparing Visible() cannot tell these two screens from each
// other.
const Controls kFinalScreen = {"aboutimage", "Button1"};

void WindowTest::WriteGame(const std::vector<testing_support::LevelBuilder>& levels) const {
  folder.WriteGraphicsSet();
  folder.WriteLevels(levels);
  folder.WritePicture("final.bmp", SolidPicture(100, 80, Qt::darkCyan));
}

// The callback captures `this` and reads `form` through Visible(). `form` is set only after
// TForm1's constructor has returned, so the callback must not run before then.
frontend::FormPlatform WindowTest::Platform() {
  return frontend::FormPlatform{boxes,
                                munchies,
                                numnum,
                                woolbix,
                                snailz,
                                [this] {
                                  // Recorded first, before whileIntroWaits or a pending event can
                                  // change the sounds or the screen.
                                  moments.push_back({woolbix.IsPlaying(), snailz.IsPlaying(), Visible()});
                                  if (whileIntroWaits) whileIntroWaits();
                                  platform::ProcessEventsExceptInput();
                                },
                                settingsFile};
}

void WindowTest::OpenWindow() {
  form = std::make_unique<frontend::TForm1>(session, Platform());
  form->show();
  form->activateWindow();
  // Waits until the window is active, since keys go to the control with the focus. A failed ASSERT
  // leaves only this function; the test itself runs on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

// Gathers the names of the controls now shown. Painted controls are not widgets and are asked
// through their own Visible(), so the two kinds have a table each. A new control must be added
// here, or no test will notice it.
Controls WindowTest::Visible() const {
  const frontend::TForm1& f = *form;
  Controls shown;
  const std::pair<const char*, const frontend::PaintedControl*> painted[] = {{"cutesheeppic", f.cutesheeppic},
                                                                             {"Bevel1", f.Bevel1},
                                                                             {"playarea", f.playarea},
                                                                             {"sheepgotlabel", f.sheepgotlabel},
                                                                             {"securitylabel", f.securitylabel},
                                                                             {"logoimage", f.logoimage},
                                                                             {"creditmessage", f.creditmessage},
                                                                             {"sheepnumlabel", f.sheepnumlabel},
                                                                             {"snailznumlabel", f.snailznumlabel},
                                                                             {"aboutimage", f.aboutimage},
                                                                             {"passwordlabel", f.passwordlabel}};
  for (const auto& [name, control] : painted)
    if (control->Visible()) shown.insert(name);
  const std::pair<const char*, const QWidget*> widgets[] = {
      {"playthegamebutton", f.playthegamebutton}, {"exitbutton", f.exitbutton},   {"Button1", f.Button1},
      {"nextlevelbutton", f.nextlevelbutton},     {"aboutbutton", f.aboutbutton}, {"PasswordBox", f.PasswordBox}};
  // isHidden() tells whether the widget itself was hidden, so the answer does not depend on the
  // window being on screen.
  for (const auto& [name, widget] : widgets)
    if (!widget->isHidden()) shown.insert(name);
  return shown;
}

void WindowTest::Click(QWidget* control) const { QTest::mouseClick(control, Qt::LeftButton); }

void WindowTest::Key(int key, Qt::KeyboardModifiers modifiers) const {
  QTest::keyClick(form->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

// Emits the timer's signal by its name, so a step comes at once instead of after the interval.
// invokeMethod returns false if there is no such signal, which fails the test.
void WindowTest::Tick() const { ASSERT_TRUE(QMetaObject::invokeMethod(form->Timer1, "timeout")); }

void WindowTest::Paint() const { QCoreApplication::processEvents(); }

void WindowTest::PlayFromTitle() {
  Click(form->playthegamebutton);
  ASSERT_EQ(Visible(), kLevelIntroScreen);
  Click(form->Button1);
  ASSERT_EQ(Visible(), kPlayScreen);
}

// Nothing is checked after the step, so a test that needs to know where the game ended up must
// look at Visible() itself.
void WindowTest::WinTheOneStepGame() {
  PlayFromTitle();
  Key(Qt::Key_Right);
  Tick();
  Click(form->nextlevelbutton);
}

// Texts come in the order the boxes were shown. Caption and icon are checked on the way for each
// box; a mismatch fails the test, but the text is still returned.
std::vector<std::string> WindowTest::BoxTexts() const {
  std::vector<std::string> texts;
  for (const auto& box : boxes.shown) {
    EXPECT_EQ(box.caption, "Mr Woolbix!");
    EXPECT_EQ(box.icon, platform::BoxIcon::Stop);
    texts.push_back(box.text.toStdString());
  }
  return texts;
}

}  // namespace frontend_test

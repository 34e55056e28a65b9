// A game controller on the real window, through the watcher, with a fake in
// place of the machine's pads.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "frontend/PadRouting.h"
#include "frontend/PadWatcher.h"
#include "platform/pad/SdlControllers.h"
#include "platform/pad/VirtualPad.h"
#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

using platform::PadControl;

// Stands in for the controllers: a test fills the queue and sets the pad count, and the watcher
// reads both at its next look.
class FakeControllers final : public platform::ControllerSource {
 public:
  // Leaves the queue empty, so an event is handed over once and a test can tell from the queue
  // whether the watcher took it.
  std::vector<platform::PadEvent> TakeEvents() override { return std::exchange(queued, {}); }
  int PadCount() const override { return pads; }

  std::vector<platform::PadEvent> queued;
  int pads = 1;
};

class PadWindowTest : public WindowTest {
 protected:
  // Not owned: it points into the source the watcher holds, so it is valid only while the watcher
  // lives, and null before OpenWithPad.
  FakeControllers* controllers = nullptr;
  // The watcher's answer to whether the window is active, so tests can switch it without moving
  // real window focus.
  bool active = true;
  bool pressedDuringIntro = false;
  // As a member of the derived class it is destroyed before the fixture's own members, which its
  // hooks reach through this.
  std::unique_ptr<frontend::PadWatcher> watcher;

  // Needs a game already written. The window is opened first because the hooks use the form, and
  // the closing look means the source is open before a test queues anything.
  void OpenWithPad() {
    OpenWindow();
    watcher = std::make_unique<frontend::PadWatcher>(
        frontend::PadWatcherHooks{[this] {
                                    auto source = std::make_unique<FakeControllers>();
                                    // The pointer is kept before ownership passes to the watcher
                                    // with the return.
                                    controllers = source.get();
                                    return source;
                                  },
                                  [this] { return active; }, [this] { return form->Flow().WaitingOnCue; },
                                  [this](const frontend::PadKey& key) { frontend::PressPad(*form, key); }});
    watcher->Look();
  }
  // Pressed and let go, and looked at by the watcher.
  void Press(PadControl control) {
    // Both events reach the watcher in one look, so a press shorter than the time between two
    // looks must still give its key.
    controllers->queued.push_back({control, 1});
    controllers->queued.push_back({control, 0});
    watcher->Look();
  }
};

TEST_F(PadWindowTest, ThePadPlaysAsTheArrowsEnterAndEscapeDo) {
  WriteGame({OneStepWin(), OneStepWin()});
  OpenWithPad();
  ASSERT_EQ(form->focusWidget(), form->playthegamebutton);
  // On the title screen the d-pad moves the focus between the buttons.
  Press(PadControl::DpadDown);
  EXPECT_EQ(form->focusWidget(), form->exitbutton);
  Press(PadControl::DpadUp);
  EXPECT_EQ(form->focusWidget(), form->playthegamebutton);

  // A presses the focused button; the pad waits while the intro cues play.
  Press(PadControl::A);
  EXPECT_EQ(Visible(), kLevelIntroScreen);

  Press(PadControl::A);
  ASSERT_EQ(Visible(), kPlayScreen);
  // The stick and the d-pad move the player.
  controllers->queued = {{PadControl::StickX, 32767}, {PadControl::StickX, 0}};
  watcher->Look();
  // Leaning right and coming back within one look is a single step, from 10 to 11. The tick after
  // it is what ends the level.
  EXPECT_EQ(session.State.PlayerX, 11);
  Tick();
  ASSERT_EQ(Visible(), kLevelEndScreen);
  Press(PadControl::A);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  Press(PadControl::A);
  ASSERT_EQ(Visible(), kPlayScreen);
  // B is Escape: back to the title.
  Press(PadControl::B);
  EXPECT_EQ(Visible(), kTitleScreen);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PadWindowTest, PadsArePassedOverWhileTheWindowIsNotActive) {
  WriteGame({OneStepWin()});
  OpenWithPad();
  // Events are still queued while inactive. If they were saved up, the A would start the game as
  // soon as the window was active again.
  active = false;
  Press(PadControl::A);
  Press(PadControl::DpadDown);
  EXPECT_EQ(Visible(), kTitleScreen);
  EXPECT_EQ(form->focusWidget(), form->playthegamebutton);
  active = true;
  Press(PadControl::DpadDown);
  EXPECT_EQ(form->focusWidget(), form->exitbutton) << "the pad is not heard again";
}

TEST_F(PadWindowTest, PressesWhileAnIntroCuePlaysToItsEndAreDroppedAsKeysAre) {
  WriteGame({OneStepWin()});
  OpenWithPad();
  // Pressed while the first intro cue plays: an A that would start play
  // unasked once the intro is done.
  whileIntroWaits = [this] {
    // The hook may run many times during the intro, so the flag lets it queue its presses once. A
    // hidden Button1 means that play can't be started yet.
    if (controllers->queued.empty() && form->Button1->isHidden() && !pressedDuringIntro) {
      pressedDuringIntro = true;
      controllers->queued = {{PadControl::A, 1}, {PadControl::A, 0}};
      // This look runs inside the one Press began, since the first A is still being handled while
      // the intro waits. The watcher must therefore bear being entered again.
      watcher->Look();
    }
  };
  Press(PadControl::A);
  ASSERT_TRUE(pressedDuringIntro);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  EXPECT_TRUE(controllers->queued.empty()) << "the presses were left waiting";
  whileIntroWaits = nullptr;
  // One more look, with nothing new queued, would bring out an A that had been kept for later
  // instead of dropped.
  watcher->Look();
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  Press(PadControl::A);
  EXPECT_EQ(Visible(), kPlayScreen);
}

TEST_F(PadWindowTest, BackPausesAndYRestartsTheLevel) {
  WriteGame({OneStepWin()});
  OpenWithPad();
  Press(PadControl::Back);
  Press(PadControl::Y);
  // The title screen has no level to pause or restart, so both buttons must leave it as it is.
  EXPECT_EQ(Visible(), kTitleScreen) << "only play pauses and restarts";
  Press(PadControl::A);
  Press(PadControl::A);
  ASSERT_EQ(Visible(), kPlayScreen);
  Press(PadControl::Back);
  EXPECT_TRUE(form->Flow().Paused);
  Press(PadControl::DpadRight);
  EXPECT_EQ(session.State.PlayerX, 10) << "a move while paused";
  Press(PadControl::Back);
  EXPECT_FALSE(form->Flow().Paused);
  Press(PadControl::Y);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PadWindowTest, TheWatcherLooksRarelyWithoutAPadAndOftenWhileOneIsUsed) {
  WriteGame({OneStepWin()});
  OpenWithPad();
  EXPECT_EQ(watcher->NextLook(), frontend::kRestingPadLook) << "a pad not touched yet";
  Press(PadControl::B);
  EXPECT_EQ(watcher->NextLook(), frontend::kPadLook);
  active = false;
  watcher->Look();
  // A pad is still connected here, yet an inactive window gets the same slow pace as no pad at
  // all.
  EXPECT_EQ(watcher->NextLook(), frontend::kNoPadLook) << "looking often for a window that does not listen";
  active = true;
  controllers->pads = 0;
  watcher->Look();
  EXPECT_EQ(watcher->NextLook(), frontend::kNoPadLook);
  // A direction held as the last pad goes is let go: it never repeats.
  controllers->pads = 1;
  controllers->queued = {{PadControl::DpadLeft, 1}};
  watcher->Look();
  // At most, not equal: a held direction has a repeat coming, which may call for a look sooner
  // than the usual pace.
  EXPECT_LE(watcher->NextLook(), frontend::kPadLook);
  controllers->pads = 0;
  watcher->Look();
  // If Left were still held, its coming repeat would keep the looks frequent, so the slow pace
  // shows it was let go.
  EXPECT_EQ(watcher->NextLook(), frontend::kNoPadLook);
}

TEST_F(PadWindowTest, WithAMessageBoxUpThePadAnswersTheBox) {
  WriteGame({OneStepWin()});
  OpenWithPad();
  QMessageBox box(QMessageBox::Critical, "Mr Woolbix!", "Can't load the picture", QMessageBox::Ok, form.get());
  // Shown rather than executed, so the call returns and the test can go on pressing buttons while
  // the box is up.
  box.show();
  box.activateWindow();
  // Activation comes from the window system in its own time, so this waits up to 100 times 10 ms,
  // about a second, before the assertion decides.
  for (int i = 0; i < 100 && QApplication::activeWindow() != &box; ++i) QTest::qWait(10);
  ASSERT_EQ(QApplication::activeWindow(), &box);
  Press(PadControl::Start);
  EXPECT_FALSE(form->Scaled().FullScreen()) << "the window changed under its box";
  Press(PadControl::DpadDown);
  EXPECT_EQ(form->focusWidget(), form->playthegamebutton);
  Press(PadControl::A);
  EXPECT_TRUE(box.isHidden());
  EXPECT_EQ(box.result(), QMessageBox::Ok);
  // The play button still has the focus, so an A that reached the window as well would have opened
  // the level intro.
  EXPECT_EQ(Visible(), kTitleScreen) << "the key went on to the window";
}

TEST_F(PadWindowTest, StartTogglesFullscreen) {
  WriteGame({OneStepWin()});
  OpenWithPad();
  Press(PadControl::Start);
  // The scaling's own flag and Qt's window state are checked together, as they must change as one.
  EXPECT_TRUE(form->Scaled().FullScreen());
  EXPECT_TRUE(form->isFullScreen());
  Press(PadControl::Start);
  EXPECT_FALSE(form->Scaled().FullScreen());
  EXPECT_FALSE(form->isFullScreen());
}

// Once through SDL itself, with a pad SDL makes inside the test.
TEST_F(WindowTest, APadOnSdlPlaysTheWindow) {
  WriteGame({OneStepWin()});
  OpenWindow();
  // Made before the watcher, so its first look finds a pad, and destroyed after it.
  platform::VirtualPad pad;
  frontend::PadWatcher watcher(frontend::PadWatcherHooks{
      platform::OpenControllers, [] { return true; }, [this] { return form->Flow().WaitingOnCue; },
      [this](const frontend::PadKey& key) { frontend::PressPad(*form, key); }});
  watcher.Look();
  ASSERT_EQ(watcher.Source()->PadCount(), 1);
  // SDL reads a virtual pad's state as it is at each look.
  const auto set = [&](PadControl control, int value) {
    // Each change gets a look of its own. Set and unset with no look between, a button would seem
    // never to have been pressed.
    pad.Set(control, value);
    watcher.Look();
  };
  set(PadControl::DpadDown, 1);
  ASSERT_EQ(form->focusWidget(), form->exitbutton);
  set(PadControl::DpadDown, 0);
  set(PadControl::StickY, -32768);
  ASSERT_EQ(form->focusWidget(), form->playthegamebutton);
  set(PadControl::StickY, 0);
  set(PadControl::A, 1);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
}

}  // namespace
}  // namespace frontend_test

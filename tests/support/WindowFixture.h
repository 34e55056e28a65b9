// The real game window on a game folder made by the test, with the message
// boxes and the sound players answered by fakes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frontend/GameSession.h"
#include "frontend/Unit1.h"
#include "platform/Random.h"
#include "tests/sound/FakeSoundPlayer.h"
#include "tests/support/FakeMessageBoxes.h"
#include "tests/support/GameFolder.h"

namespace frontend_test {

using testing_support::GameFolder;
using testing_support::OneStepWin;
using testing_support::SnailTakesTheSheep;
using testing_support::SolidPicture;
using testing_support::TileColour;

using Controls = std::set<std::string>;

// The controls each screen shows, and no others.
extern const Controls kTitleScreen;
extern const Controls kAboutScreen;
extern const Controls kLevelIntroScreen;
extern const Controls kPlayScreen;
extern const Controls kLevelEndScreen;
extern const Controls kFinalScreen;

// What could be seen while an intro cue was played to its end.
struct IntroMoment {
  bool woolbixSounding;
  bool snailzSounding;
  Controls visible;
};

class WindowTest : public ::testing::Test {
 protected:
  GameFolder folder;
  platform::ManualClock clock{43'200'000};
  frontend::GameSession session{clock};
  testing_support::FakeMessageBoxes boxes;
  testing_support::FakeSoundPlayer munchies, numnum, woolbix, snailz;
  std::vector<IntroMoment> moments;
  std::unique_ptr<frontend::TForm1> form;
  QString settingsFile;                   // none unless a test names one
  std::function<void()> whileIntroWaits;  // what else happens meanwhile

  // The standard test set with these levels.
  void WriteGame(const std::vector<testing_support::LevelBuilder>& levels) const;
  // Creates the window, as the program's start-up does, and shows it.
  void OpenWindow();
  frontend::FormPlatform Platform();

  Controls Visible() const;
  void Click(QWidget* control) const;
  // A key as the window system delivers it: to the control with the focus,
  // or to the window when no control has it.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
  void Tick() const;
  // Lets the window paint what it has asked to repaint.
  void Paint() const;

  // From the title screen into play of the level the password box picks.
  void PlayFromTitle();
  // From the title screen through a game of the one level OneStepWin, won by
  // its one step, and on from its end screen.
  void WinTheOneStepGame();
  std::vector<std::string> BoxTexts() const;
};

}  // namespace frontend_test

/*
 * Feeds pad events to the pad-to-key logic and compares the keys that come back, with no window
 * and no real controller. Time is a plain millisecond number passed in by the tests, so delays are
 * checked exactly and nothing waits. One state object carries what is held from call to call: a
 * press gives its key at once, and asking later for repeats gives more only while a direction
 * stays held. Both kinds of call change that state, so their order matters.
 */
#include "frontend/logic/PadKeys.h"

#include <gtest/gtest.h>

namespace frontend_test {
namespace {

using frontend::PadAction;
using frontend::PadClock;
using frontend::PadKey;
using platform::PadControl;
using Keys = std::vector<PadKey>;

class PadKeysTest : public ::testing::Test {
 protected:
  frontend::PadKeyState state;
  Keys In(PadControl control, int value, int ms) { return frontend::PadInput(state, {control, value}, PadClock(ms)); }
  Keys Repeats(int ms) { return frontend::PadRepeats(state, PadClock(ms)); }
  // Every repeat from `from` to `to`, looked for each millisecond.
  int RepeatsBetween(int from, int to) {
    // Asking for repeats also moves the next one on, so a range walked once gives nothing the
    // second time.
    int count = 0;
    for (int ms = from; ms <= to; ++ms) count += static_cast<int>(Repeats(ms).size());
    return count;
  }
};

TEST_F(PadKeysTest, EachButtonGivesItsKeyOncePerPress) {
  const std::pair<PadControl, PadAction> buttons[] = {{PadControl::DpadLeft, PadAction::Left},
                                                      {PadControl::DpadUp, PadAction::Up},
                                                      {PadControl::DpadRight, PadAction::Right},
                                                      {PadControl::DpadDown, PadAction::Down},
                                                      {PadControl::A, PadAction::Enter},
                                                      {PadControl::B, PadAction::Escape},
                                                      {PadControl::Start, PadAction::ToggleFullscreen},
                                                      {PadControl::Back, PadAction::Pause},
                                                      {PadControl::Y, PadAction::Restart}};
  for (const auto& [control, action] : buttons) {
    // The false marks a first press; a repeat carries true.
    EXPECT_EQ(In(control, 1, 0), (Keys{{action, false}}));
    EXPECT_EQ(In(control, 0, 10), Keys{});
  }
  EXPECT_EQ(RepeatsBetween(10, 2000), 0) << "a button let go repeats";
}

TEST_F(PadKeysTest, AHeldDirectionRepeatsAfterTheDelayAtTheKeyboardsPace) {
  In(PadControl::DpadRight, 1, 1000);
  EXPECT_EQ(RepeatsBetween(1000, 1000 + frontend::kPadRepeatDelay.count() - 1), 0);
  // The press at 1000 plus a delay of 500 makes 1500 the first moment due; the loop above stopped
  // one millisecond short of it.
  EXPECT_EQ(Repeats(1500), (Keys{{PadAction::Right, true}}));
  // Three more intervals: three more repeats.
  EXPECT_EQ(RepeatsBetween(1501, 1500 + 3 * frontend::kPadRepeatInterval.count()), 3);
  In(PadControl::DpadRight, 0, 1700);
  EXPECT_EQ(RepeatsBetween(1700, 3000), 0);
  EXPECT_FALSE(frontend::NextPadRepeat(state));
}

TEST_F(PadKeysTest, OnlyTheDirectionPressedLastRepeatsAndAStallGivesNoBurst) {
  In(PadControl::DpadUp, 1, 0);
  EXPECT_EQ(In(PadControl::DpadLeft, 1, 300), (Keys{{PadAction::Left, false}}));
  EXPECT_EQ(RepeatsBetween(0, 799), 0) << "the delay starts again with the new press";
  EXPECT_EQ(Repeats(800), (Keys{{PadAction::Left, true}}));
  // The window was busy for a second: one repeat, then the pace again.
  EXPECT_EQ(Repeats(1800).size(), 1u);
  // The next repeat counts from the late look at 1800, not from the times missed since 800, so no
  // backlog is left.
  EXPECT_EQ(RepeatsBetween(1801, 1800 + frontend::kPadRepeatInterval.count()), 1);
  // Letting go of the direction that does not repeat changes nothing.
  In(PadControl::DpadUp, 0, 1900);
  EXPECT_TRUE(frontend::NextPadRepeat(state));
  frontend::ReleasePad(state);
  EXPECT_EQ(RepeatsBetween(1900, 3000), 0);
  // No release event came for this direction, so getting a key here shows that ReleasePad forgot
  // it was held.
  EXPECT_EQ(In(PadControl::DpadLeft, 1, 3000), (Keys{{PadAction::Left, false}})) << "held after the release";
}

TEST_F(PadKeysTest, TheStickLeansIntoADirectionAndMustComeBackToLetGo) {
  struct Step {
    PadControl axis;
    int value;
    Keys keys;
  };
  // The press threshold lies farther out than the release one, so a stick trembling between them
  // neither presses again nor lets go.
  const Step steps[] = {
      {PadControl::StickX, -frontend::kStickPress + 1, {}},
      {PadControl::StickX, -frontend::kStickPress, {{PadAction::Left, false}}},
      {PadControl::StickX, -32768, {}},
      {PadControl::StickX, -frontend::kStickRelease - 1, {}},  // still held
      {PadControl::StickX, -frontend::kStickRelease, {}},      // let go
      {PadControl::StickX, -frontend::kStickRelease - 1, {}},  // not far enough to press again
      {PadControl::StickX, 32767, {{PadAction::Right, false}}},
      {PadControl::StickY, -20000, {{PadAction::Up, false}}},  // a diagonal holds both
      {PadControl::StickY, 20000, {{PadAction::Down, false}}},
      {PadControl::StickX, 0, {}},
  };
  int ms = 0;
  for (const Step& step : steps) {
    EXPECT_EQ(In(step.axis, step.value, ms += 10), step.keys) << step.value;
  }
  // Down came with the ninth step, at 90 ms, so its repeat is due at 590 and this look at 600
  // finds it. Centring X at 100 let go of Right only.
  EXPECT_EQ(Repeats(ms + 500), (Keys{{PadAction::Down, true}}));
}

TEST_F(PadKeysTest, TheDpadAndTheStickOnOneDirectionPressItOnce) {
  EXPECT_EQ(In(PadControl::DpadDown, 1, 0).size(), 1u);
  EXPECT_EQ(In(PadControl::StickY, 30000, 10), Keys{});
  EXPECT_EQ(In(PadControl::DpadDown, 0, 20), Keys{});
  // The delay still runs from the d-pad's press at 0. Had the stick restarted it at 10, nothing
  // would be due before 510.
  EXPECT_EQ(Repeats(500), (Keys{{PadAction::Down, true}})) << "the stick still holds it";
  In(PadControl::StickY, 0, 600);
  EXPECT_EQ(RepeatsBetween(600, 2000), 0);
}

}  // namespace
}  // namespace frontend_test

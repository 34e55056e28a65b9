// The real controller path on SDL, with a pad that SDL makes inside the
// test: plugged in, played and unplugged while the controllers are open.
#include "platform/pad/SdlControllers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/pad/VirtualPad.h"

namespace {

using platform::PadControl;
using platform::PadEvent;

bool Contains(const std::vector<PadEvent>& events, const PadEvent& event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

TEST(SdlControllersTest, APadPluggedInIsReadUntilItIsUnplugged) {
  platform::SdlControllers controllers;
  controllers.TakeEvents();
  EXPECT_EQ(controllers.PadCount(), 0);

  std::vector<PadEvent> events;
  {
    platform::VirtualPad pad;
    controllers.TakeEvents();
    ASSERT_EQ(controllers.PadCount(), 1) << "the pad plugged in was not opened";

    pad.Set(PadControl::DpadLeft, 1);
    pad.Set(PadControl::A, 1);
    pad.Set(PadControl::StickY, -30000);
    events = controllers.TakeEvents();
    EXPECT_TRUE(Contains(events, {PadControl::DpadLeft, 1}));
    EXPECT_TRUE(Contains(events, {PadControl::A, 1}));
    EXPECT_TRUE(Contains(events, {PadControl::StickY, -30000}));
    pad.Set(PadControl::A, 0);
    pad.Set(PadControl::Start, 1);
    pad.Set(PadControl::B, 1);
    events = controllers.TakeEvents();
    EXPECT_EQ(events, (std::vector<PadEvent>{{PadControl::A, 0}, {PadControl::B, 1}, {PadControl::Start, 1}}));
  }
  // Unplugged with the d-pad, a button and the stick held: all let go.
  events = controllers.TakeEvents();
  EXPECT_EQ(controllers.PadCount(), 0);
  for (const PadEvent& letGo : {PadEvent{PadControl::DpadLeft, 0}, PadEvent{PadControl::StickY, 0},
                                PadEvent{PadControl::B, 0}, PadEvent{PadControl::Start, 0}})
    EXPECT_TRUE(Contains(events, letGo)) << static_cast<int>(letGo.Control);
}

TEST(SdlControllersTest, APadAlreadyPluggedInIsFoundAtTheStart) {
  platform::VirtualPad pad;
  platform::SdlControllers controllers;
  controllers.TakeEvents();
  EXPECT_EQ(controllers.PadCount(), 1);
  pad.Set(PadControl::DpadDown, 1);
  EXPECT_EQ(controllers.TakeEvents(), (std::vector<PadEvent>{{PadControl::DpadDown, 1}}));
}

}  // namespace

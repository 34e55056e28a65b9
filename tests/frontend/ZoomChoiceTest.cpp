// Which zooms the window offers and opens at, for the screens and desktop
// pixel ratios players have.
#include <gtest/gtest.h>

#include <optional>

#include "frontend/Zoom.h"

namespace {

using frontend::LargestZoomThatFits;
using frontend::StartZoom;
using frontend::StepZoom;

const QSize kContent(400, 436);
const QMargins kFrame(4, 32, 4, 4);

TEST(ZoomChoiceTest, TheStartZoomFitsTheScreenAndKeepsPicturesOnWholeDevicePixels) {
  struct Case {
    std::optional<int> remembered;
    QSize available;  // in the desktop's own (scaled) pixels
    double ratio;
    int zoom;
  };
  const Case cases[] = {
      {{}, {1920, 1040}, 1.0, 2},   // a full HD screen with a panel
      {{}, {3840, 2120}, 1.0, 4},   // 4K
      {{}, {7680, 4280}, 1.0, 8},   // 8K: no more than 8
      {{}, {1366, 728}, 1.0, 1},    // a small laptop
      {{}, {640, 400}, 1.0, 1},     // too small for any: still 1
      {3, {3840, 2120}, 1.0, 3},    // remembered, and it fits
      {6, {1920, 1040}, 1.0, 2},    // remembered, brought down to what fits
      {0, {1920, 1040}, 1.0, 1},    // a remembered value out of range
      {{}, {1706, 930}, 1.5, 2},    // 2560 x 1440 at 150%: 2 x 1.5 = 3 device pixels
      {3, {2560, 1400}, 1.5, 2},    // 3 x 1.5 is no whole number: down to 2
      {1, {2560, 1400}, 1.5, 2},    // nor is 1 x 1.5: up to 2
      {{}, {3072, 1700}, 1.25, 3},  // 4K at 125%: 4 (5 pixels) does not fit; a fitting window first
      {{}, {6144, 3400}, 1.25, 4},  // 8K at 125%: 4 x 1.25 = 5
      {{}, {1920, 1040}, 2.0, 2},   // any zoom is whole at 200%
      {{}, {1745, 990}, 1.1, 2},    // no whole zoom at 110%: every zoom is offered
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartZoom(c.remembered, c.available, kContent, kFrame, c.ratio), c.zoom)
        << "remembered " << c.remembered.value_or(-1) << ", " << c.available.width() << " x " << c.available.height()
        << " at " << c.ratio;
  }
  // Full screen has no frame: 1080 rows hold two whole window heights.
  EXPECT_EQ(LargestZoomThatFits({1920, 1080}, kContent, QMargins(), 1.0), 2);
  EXPECT_EQ(LargestZoomThatFits({3840, 2160}, kContent, QMargins(), 1.0), 4);
}

TEST(ZoomChoiceTest, TheKeysStepThroughTheWholeZoomsUpToWhatFits) {
  struct Case {
    int from;
    int steps;
    int largest;
    double ratio;
    int to;
  };
  const Case cases[] = {
      {1, 1, 8, 1.0, 2},  {2, -1, 8, 1.0, 1}, {1, -1, 8, 1.0, 1},
      {8, 1, 8, 1.0, 8},  {2, 1, 2, 1.0, 2},  // the next would not fit
      {2, 1, 8, 1.5, 4},  {4, -1, 8, 1.5, 2}, {2, -1, 8, 1.5, 2},
      {4, 1, 8, 1.25, 8}, {3, 1, 8, 1.1, 4},  // no whole zoom at all: every one is a step
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepZoom(c.from, c.steps, c.largest, c.ratio), c.to)
        << c.from << " by " << c.steps << " up to " << c.largest << " at " << c.ratio;
  }
}

}  // namespace

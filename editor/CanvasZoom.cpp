/*
 * Turns a cell size in pixels into the next one to paint at, and into a name for the status bar.
 * Stepping searches the sorted table of steps, while fitting divides the room by the level's side
 * and may land between steps, so stepping has to cope with sizes that are not in the table.
 */
#include "editor/CanvasZoom.h"

#include <algorithm>
#include <cmath>

#include "editor/LevelDocument.h"
#include "editor/TilePictures.h"

namespace editor {

namespace {

bool Fits(int cellPixels, QSize room) {
  return kSide * cellPixels <= room.width() && kSide * cellPixels <= room.height();
}

}  // namespace

int StepZoom(int cellPixels, int steps) {
  const bool out = steps < 0;
  const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), cellPixels);
  // From 20, the index is that of 30: one step in stays there, one step out goes to 15.
  auto index = static_cast<int>(at - kZoomSteps.begin());
  // Between two steps, the step above is the first step in, the one below the first step out.
  if (at == kZoomSteps.end() || *at != cellPixels) {
    if (steps > 0) --steps;
    if (steps < 0) {
      --index;
      ++steps;
    }
  }
  index = std::clamp(index + steps, 0, static_cast<int>(kZoomSteps.size()) - 1);
  const int to = kZoomSteps[static_cast<std::size_t>(index)];
  // From a fit of 7, zooming out clamps to 10, and the minimum keeps 7.
  return out ? std::min(to, cellPixels) : std::max(to, cellPixels);
}

int OpeningZoom(QSize room) {
  for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
    if (Fits(*step, room)) return *step;
  return FitZoom(room);
}

int FitZoom(QSize room) {
  return std::clamp(std::min(room.width(), room.height()) / kSide, kSmallestFitPixels, kLargestCellPixels);
}

QString ZoomName(int cellPixels) {
  // 60 gives "2x", 10 gives "1/3" and 20 gives "67%". The size must not be zero.
  if (cellPixels % kTilePixels == 0) return QStringLiteral("%1x").arg(cellPixels / kTilePixels);
  if (kTilePixels % cellPixels == 0) return QStringLiteral("1/%1").arg(kTilePixels / cellPixels);
  return QStringLiteral("%1%").arg(std::lround(100.0 * cellPixels / kTilePixels));
}

}  // namespace editor

#include "manager/OpeningZoom.h"

#include <QMargins>

#include "frontend/Settings.h"
#include "frontend/Zoom.h"
#include "manager/Unit1.h"

namespace woolart {

namespace {

// A title bar and thin borders round the dialog, which is not shown yet.
constexpr QMargins kFrameEstimate(4, 32, 4, 4);

}  // namespace

int OpeningZoom(const QString& settingsFile, const QSize& available, double devicePixelRatio) {
  const std::optional<int> remembered = frontend::LoadSettings(settingsFile).Zoom;
  if (!remembered || available.isEmpty()) return 1;
  return frontend::StartZoom(remembered, available, kUnzoomedSize, kFrameEstimate, devicePixelRatio);
}

}  // namespace woolart

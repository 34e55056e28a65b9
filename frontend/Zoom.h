// How large the game window is drawn: a whole number of times its own size,
// so that every picture pixel becomes a square of whole device pixels.
//
// The desktop may already scale (a device pixel ratio r): a window pixel is
// then r device pixels, and a picture pixel at zoom z is z x r of them. Only
// the zooms where z x r is a whole number are offered; when no zoom from 1
// to 8 gives one (r = 1.1, say), every zoom is, and the pictures are still
// drawn without smoothing at round(z x r) device pixels each. A window that
// fits the screen comes first: where no whole zoom fits, the largest zoom
// that does is taken, whole or not.
#pragma once

#include <optional>

#include <QMargins>
#include <QRect>
#include <QSize>

namespace frontend {

inline constexpr int kSmallestZoom = 1;
inline constexpr int kLargestZoom = 8;

struct Zoom {
  int Factor = 1;
  double DevicePixelRatio = 1.0;

  // Device pixels per picture pixel, along each side.
  int DevicePixels() const;
  // Drawn as the window's own pixels: nothing to blow up.
  bool Identity() const { return DevicePixels() == 1 && Factor == 1; }
  int Of(int length) const { return length * Factor; }
  QRect Of(const QRect& r) const { return {r.topLeft() * Factor, r.size() * Factor}; }
};

bool OnWholeDevicePixels(int factor, double devicePixelRatio);
// The smallest zoom the desktop's ratio allows.
int SmallestWholeZoom(double devicePixelRatio);
// The allowed zoom `steps` places above (or below) `factor`, kept within
// the smallest and `largest`; `factor` itself when there is none further.
int StepZoom(int factor, int steps, int largest, double devicePixelRatio);
// The largest allowed zoom whose content (the window's unzoomed client size,
// with `frame` round it) fits in `area`; else the largest zoom that fits at
// all; 1 when nothing fits.
int LargestZoomThatFits(const QSize& area, const QSize& content, const QMargins& frame, double devicePixelRatio);
// The zoom to open at: on the first start (nothing remembered) the largest
// that fits; later the remembered one, brought down to what fits and to the
// nearest allowed zoom below it (above it, where none is below).
int StartZoom(std::optional<int> remembered, const QSize& available, const QSize& content, const QMargins& frame,
              double devicePixelRatio);

}  // namespace frontend

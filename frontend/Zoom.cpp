/*
 * Works out zooms from the sizes and ratio passed in and keeps no state between calls. The
 * functions that choose a zoom all ask Allowed whether one may be used, and Allowed rests on
 * OnWholeDevicePixels. StartZoom takes its upper limit from LargestZoomThatFits and searches
 * within it.
 */
#include "frontend/Zoom.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// Ratios come from the desktop as decimal fractions (1.25, 1.5, 1.75, or
// 120ths of a pixel under Wayland): near enough to a whole product is one.
constexpr double kTolerance = 1e-3;

bool AnyWholeZoom(double ratio) {
  for (int z = kSmallestZoom; z <= kLargestZoom; ++z)
    if (OnWholeDevicePixels(z, ratio)) return true;
  return false;
}

bool Allowed(int factor, double ratio) {
  if (factor < kSmallestZoom || factor > kLargestZoom) return false;
  return OnWholeDevicePixels(factor, ratio) || !AnyWholeZoom(ratio);
}

}  // namespace

int Zoom::DevicePixels() const { return std::max(1, static_cast<int>(std::lround(Factor * DevicePixelRatio))); }

bool OnWholeDevicePixels(int factor, double devicePixelRatio) {
  const double product = factor * devicePixelRatio;
  // The first test keeps out a product near 0, which would also count as close to a whole number.
  return product >= 1.0 - kTolerance && std::abs(product - std::round(product)) < kTolerance;
}

int SmallestWholeZoom(double devicePixelRatio) {
  for (int z = kSmallestZoom; z <= kLargestZoom; ++z)
    if (Allowed(z, devicePixelRatio)) return z;
  return kSmallestZoom;
}

int StepZoom(int factor, int steps, int largest, double devicePixelRatio) {
  const int direction = steps < 0 ? -1 : 1;
  int at = factor;
  for (int left = std::abs(steps); left > 0; --left) {
    int next = at + direction;
    // Zooms that are not allowed are passed over without using up a step: at ratio 1.5, one step
    // up from 2 lands on 4.
    while (next >= kSmallestZoom && next <= std::min(largest, kLargestZoom) && !Allowed(next, devicePixelRatio))
      next += direction;
    if (next < kSmallestZoom || next > std::min(largest, kLargestZoom)) break;
    at = next;
  }
  return at;
}

int LargestZoomThatFits(const QSize& area, const QSize& content, const QMargins& frame, double devicePixelRatio) {
  int fitsUneven = 0;
  for (int z = kLargestZoom; z >= kSmallestZoom; --z) {
    const QSize outer(content.width() * z + frame.left() + frame.right(),
                      content.height() * z + frame.top() + frame.bottom());
    if (outer.width() > area.width() || outer.height() > area.height()) continue;
    if (Allowed(z, devicePixelRatio)) return z;
    // The loop runs downwards, so the first uneven zoom that fits is also the largest.
    if (fitsUneven == 0) fitsUneven = z;
  }
  // A window that fits the screen comes before whole device pixels.
  return fitsUneven != 0 ? fitsUneven : kSmallestZoom;
}

int StartZoom(std::optional<int> remembered, const QSize& available, const QSize& content, const QMargins& frame,
              double devicePixelRatio) {
  const int fits = LargestZoomThatFits(available, content, frame, devicePixelRatio);
  if (!remembered) return fits;
  // The limit is at least kSmallestZoom even when nothing fits, so the bounds of the clamp are in
  // order.
  const int wanted = std::clamp(*remembered, kSmallestZoom, fits);
  for (int z = wanted; z >= kSmallestZoom; --z)
    if (Allowed(z, devicePixelRatio)) return z;
  // At ratio 1.5 with 1 remembered and 4 fitting, nothing at or below 1 is allowed, so 2 is taken.
  for (int z = wanted + 1; z <= fits; ++z)
    if (Allowed(z, devicePixelRatio)) return z;
  return wanted;
}

}  // namespace frontend

// Points and the affine placements that let one drawing (a sheep, a key) be
// reused at another place, size, angle or facing.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace contentgen {

struct Point {
  double x = 0, y = 0;
};

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// x' = a x + c y + e, y' = b x + d y + f
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // This placement applied after inner.
  Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
  }
  Affine Inverse() const {
    const double det = a * d - b * c;
    const Affine r{d / det, -b / det, -c / det, a / det, 0, 0};
    return {r.a, r.b, r.c, r.d, -(r.a * e + r.c * f), -(r.b * e + r.d * f)};
  }
  // The bounds of a box after placing it.
  Box Bounds(const Box& box) const {
    const Point corners[] = {(*this)({box.x0, box.y0}), (*this)({box.x1, box.y0}), (*this)({box.x0, box.y1}),
                             (*this)({box.x1, box.y1})};
    Box out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners) {
      out.x0 = std::min(out.x0, p.x);
      out.y0 = std::min(out.y0, p.y);
      out.x1 = std::max(out.x1, p.x);
      out.y1 = std::max(out.y1, p.y);
    }
    return out;
  }

  static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Degrees, clockwise on the screen since y grows downwards.
  static Affine Turn(double degrees) {
    const double r = degrees * std::numbers::pi / 180;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
  }
};

}  // namespace contentgen

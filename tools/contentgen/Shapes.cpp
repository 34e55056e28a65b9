/*
 * Answers two questions about a piece, its bounding box and whether it holds a point, and builds
 * pieces and point lists for strokes. Bounds and Contains dispatch on the variant through one
 * visitor each. Curves are built in stages: SplineControls gives the controls that BezierPoints
 * flattens, and its points, like those of ArcPoints, can go to Stroke.
 */
#include "tools/contentgen/Shapes.h"

#include <cmath>

namespace contentgen {
namespace {

struct BoundsOf {
  Box operator()(const EllipsePiece& e) const {
    // The larger radius on both axes holds the ellipse at any turn, at the price of a loose box.
    const double r = std::max(e.rx, e.ry);
    return {e.centre.x - r, e.centre.y - r, e.centre.x + r, e.centre.y + r};
  }
  Box operator()(const PolygonPiece& p) const {
    // Needs at least one point.
    Box b{p.points[0].x, p.points[0].y, p.points[0].x, p.points[0].y};
    for (const Point& q : p.points) {
      b.x0 = std::min(b.x0, q.x);
      b.y0 = std::min(b.y0, q.y);
      b.x1 = std::max(b.x1, q.x);
      b.y1 = std::max(b.y1, q.y);
    }
    return b;
  }
  Box operator()(const CapsulePiece& c) const {
    return {std::min(c.from.x, c.to.x) - c.radius, std::min(c.from.y, c.to.y) - c.radius,
            std::max(c.from.x, c.to.x) + c.radius, std::max(c.from.y, c.to.y) + c.radius};
  }
};

struct ContainsPoint {
  Point p;
  bool operator()(const EllipsePiece& e) const {
    if (e.rx <= 0 || e.ry <= 0) return false;
    // Turning the point back, instead of the ellipse forward, leaves a plain unit-circle test
    // after the division by the radii.
    const Point local = Affine::Turn(-e.turn)({p.x - e.centre.x, p.y - e.centre.y});
    const double u = local.x / e.rx, v = local.y / e.ry;
    return u * u + v * v <= 1;
  }
  bool operator()(const PolygonPiece& poly) const {
    bool inside = false;
    const auto& q = poly.points;
    for (std::size_t i = 0, j = q.size() - 1; i < q.size(); j = i++) {
      // Counts the edges crossed to the right of the point. For a square from 0 to 2 and the point
      // (1, 1), only the right edge counts, so it is inside. The uneven > test counts a corner
      // shared by two edges consistently and skips level edges, so the division is never by zero.
      if ((q[i].y > p.y) != (q[j].y > p.y) && p.x < (q[j].x - q[i].x) * (p.y - q[i].y) / (q[j].y - q[i].y) + q[i].x)
        inside = !inside;
    }
    return inside;
  }
  bool operator()(const CapsulePiece& c) const {
    const double dx = c.to.x - c.from.x, dy = c.to.y - c.from.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - c.from.x) * dx + (p.y - c.from.y) * dy) / length2 : 0;
    // Clamping to the segment makes the ends round; a segment of no length becomes a disc.
    t = std::clamp(t, 0.0, 1.0);
    const double ex = c.from.x + t * dx - p.x, ey = c.from.y + t * dy - p.y;
    return ex * ex + ey * ey <= c.radius * c.radius;
  }
};

}  // namespace

Box Bounds(const Piece& piece) { return std::visit(BoundsOf{}, piece); }

bool Contains(const Piece& piece, Point p) { return std::visit(ContainsPoint{p}, piece); }

PolygonPiece RectPiece(double x, double y, double w, double h) {
  return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

std::vector<Piece> Stroke(const std::vector<Point>& points, double width) {
  std::vector<Piece> pieces;
  // A single point has no segment, so it is drawn as a dot.
  if (points.size() == 1) pieces.push_back(CapsulePiece{points[0], points[0], width / 2});
  for (std::size_t i = 1; i < points.size(); ++i) pieces.push_back(CapsulePiece{points[i - 1], points[i], width / 2});
  return pieces;
}

std::vector<Point> BezierPoints(const std::vector<Point>& controls, int stepsPerSegment) {
  std::vector<Point> out{controls.front()};
  // Neighbouring segments share an end point, and i starts at 1 so it is not output twice: 7
  // controls at 24 steps give 49 points. Leftover controls short of a full segment are ignored.
  for (std::size_t s = 0; s + 3 < controls.size(); s += 3) {
    const Point &p0 = controls[s], &p1 = controls[s + 1], &p2 = controls[s + 2], &p3 = controls[s + 3];
    for (int i = 1; i <= stepsPerSegment; ++i) {
      const double t = static_cast<double>(i) / stepsPerSegment, u = 1 - t;
      const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
      out.push_back({w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y});
    }
  }
  return out;
}

std::vector<Point> SplineControls(const std::vector<Point>& through) {
  std::vector<Point> controls{through.front()};
  const std::size_t n = through.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Point& before = through[i == 0 ? 0 : i - 1];
    const Point& from = through[i];
    const Point& to = through[i + 1];
    const Point& after = through[std::min(i + 2, n - 1)];
    // The handles follow the line between a point's neighbours, so the curve passes it without a
    // kink; at the ends, the end point stands in for the missing neighbour. For x at 0, 6 and 12
    // the handles around 6 are 4 and 8.
    controls.push_back({from.x + (to.x - before.x) / 6, from.y + (to.y - before.y) / 6});
    controls.push_back({to.x - (after.x - from.x) / 6, to.y - (after.y - from.y) / 6});
    controls.push_back(to);
  }
  return controls;
}

std::vector<Point> ArcPoints(Point centre, double rx, double ry, double from, double to) {
  // About one step per 6 degrees, but at least four: 90 degrees give 15 steps and 16 points, both
  // ends included.
  const int steps = std::max(4, static_cast<int>(std::abs(to - from) / 6));
  std::vector<Point> out;
  for (int i = 0; i <= steps; ++i) {
    const double a = (from + (to - from) * i / steps) * std::numbers::pi / 180;
    out.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return out;
}

}  // namespace contentgen

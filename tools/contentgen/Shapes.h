// The filled pieces every drawing command is made of. Each knows its bounds
// and whether a point lies inside; the canvas samples them many times a pixel.
#pragma once

#include <variant>
#include <vector>

#include "tools/contentgen/Geometry.h"

namespace contentgen {

struct EllipsePiece {
  Point centre;
  double rx = 0, ry = 0;
  double turn = 0;  // degrees
};

// Even-odd rule, so a polygon may cross itself.
struct PolygonPiece {
  std::vector<Point> points;
};

// A segment with round ends: the pen stroke of lines, curves and arcs.
struct CapsulePiece {
  Point from, to;
  double radius = 0;
};

using Piece = std::variant<EllipsePiece, PolygonPiece, CapsulePiece>;

Box Bounds(const Piece& piece);
bool Contains(const Piece& piece, Point p);

PolygonPiece RectPiece(double x, double y, double w, double h);
// A pen of the given width along the points, one capsule a segment.
std::vector<Piece> Stroke(const std::vector<Point>& points, double width);
// Points along chained cubic Bezier curves: p0, then three points a segment.
std::vector<Point> BezierPoints(const std::vector<Point>& controls, int stepsPerSegment = 24);
// Bezier controls of the smooth curve through all the points (Catmull-Rom).
std::vector<Point> SplineControls(const std::vector<Point>& through);
// Points along an elliptic arc, angles in degrees from the right, clockwise.
std::vector<Point> ArcPoints(Point centre, double rx, double ry, double from, double to);

}  // namespace contentgen

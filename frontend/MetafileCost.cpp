#include "frontend/MetafileCost.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace frontend {

namespace {

struct Record {
  std::uint32_t Function = 0;
  int Parameters = 0;  // where its parameters start
  int Words = 0;       // how many
};

std::uint32_t Word(const QByteArray& bytes, int at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1]))
                                                    << 8;
}

bool Placeable(const QByteArray& bytes) {
  return bytes.size() >= 22 && Word(bytes, 0) == 0xCDD7 && Word(bytes, 2) == 0x9AC6;
}

std::vector<Record> Records(const QByteArray& bytes) {
  int at = Placeable(bytes) ? 22 : 0;
  std::vector<Record> records;
  if (at + 18 > bytes.size()) return records;
  at += static_cast<int>(Word(bytes, at + 2)) * 2;
  while (at + 6 <= bytes.size()) {
    const qint64 words = Word(bytes, at) | static_cast<qint64>(Word(bytes, at + 2)) << 16;
    if (Word(bytes, at + 4) == 0 || words < 3 || words > (bytes.size() - at) / 2) break;
    records.push_back({Word(bytes, at + 4), at + 6, static_cast<int>(words - 3)});
    at += static_cast<int>(words * 2);
  }
  return records;
}

// Records that set the state of drawing and paint nothing.
bool PaintsNothing(std::uint32_t function) {
  switch (function) {
    case 0x0201:
    case 0x0102:
    case 0x0103:
    case 0x0104:
    case 0x0105:
    case 0x0106:
    case 0x0107:
    case 0x0108:
    case 0x0209:
    case 0x020A:
    case 0x020B:
    case 0x020C:
    case 0x020D:
    case 0x020F:
    case 0x0211:
    case 0x0214:
    case 0x001E:
    case 0x0127:
    case 0x012D:
    case 0x0234:
    case 0x01F0:
    case 0x02FA:
    case 0x02FC:
    case 0x02FB:
    case 0x012E:
    case 0x0626:
    case 0x012C:
    case 0x0416:
    case 0x0415:
    case 0x0220:
    case 0x0231:
    case 0x00F7:
    case 0x0035:
    case 0x0037:
    case 0x01F9:
    case 0x0142:
    case 0x06FF: return true;
    default: return false;
  }
}

// Records that change the scale from the metafile's units to the picture's
// beyond its window's extent.
bool Scales(std::uint32_t function) { return function == 0x020E || function == 0x0410 || function == 0x0412; }

struct Box {
  std::int64_t Width = 0, Height = 0;  // in the metafile's units
};

std::int64_t Signed(const QByteArray& bytes, int at) { return static_cast<std::int16_t>(Word(bytes, at)); }

// The extent of the points (x, y) from word `first`, `count` of them.
Box PointsBox(const QByteArray& bytes, const Record& r, int first, int count) {
  if (count <= 0 || first + 2 * count > r.Words) return {-1, -1};
  std::int64_t left = INT64_MAX, right = INT64_MIN, top = INT64_MAX, bottom = INT64_MIN;
  for (int i = 0; i < count; ++i) {
    const std::int64_t x = Signed(bytes, r.Parameters + 2 * (first + 2 * i));
    const std::int64_t y = Signed(bytes, r.Parameters + 2 * (first + 2 * i + 1));
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
  return {right - left, bottom - top};
}

// The rectangle a shape may paint, in the metafile's units; a negative
// width when it is not known from the record.
Box ShapeBox(const QByteArray& bytes, const Record& r, std::int64_t& x, std::int64_t& y) {
  const auto p = [&](int i) { return i < r.Words ? Signed(bytes, r.Parameters + 2 * i) : 0; };
  switch (r.Function) {
    case 0x0213: {  // LineTo y x, from where the last ended
      const std::int64_t toY = p(0), toX = p(1);
      const Box box{std::abs(toX - x), std::abs(toY - y)};
      x = toX, y = toY;
      return r.Words >= 2 ? box : Box{-1, -1};
    }
    case 0x0214:  // MoveTo y x
      y = p(0), x = p(1);
      return {0, 0};
    case 0x041B:  // Rectangle, Ellipse: bottom right top left
    case 0x0418: return r.Words >= 4 ? Box{std::abs(p(1) - p(3)), std::abs(p(0) - p(2))} : Box{-1, -1};
    case 0x061C: return r.Words >= 6 ? Box{std::abs(p(3) - p(5)), std::abs(p(2) - p(4))} : Box{-1, -1};  // RoundRect
    case 0x0817:  // Arc, Pie, Chord: the ends, then bottom right top left
    case 0x081A:
    case 0x0830: return r.Words >= 8 ? Box{std::abs(p(5) - p(7)), std::abs(p(4) - p(6))} : Box{-1, -1};
    case 0x061D: return r.Words >= 6 ? Box{std::abs(p(3)), std::abs(p(2))} : Box{-1, -1};  // PatBlt: rop, h w y x
    case 0x041F: return {1, 1};                                                            // SetPixel
    case 0x0324:  // Polygon, Polyline: a count, then the points
    case 0x0325: return PointsBox(bytes, r, 1, static_cast<int>(p(0)));
    case 0x0538: {  // PolyPolygon: the count of polygons, each one's count, then all points
      const int polygons = static_cast<int>(p(0));
      int points = 0;
      for (int i = 0; i < polygons && i + 1 < r.Words; ++i) points += static_cast<int>(p(i + 1));
      return PointsBox(bytes, r, 1 + polygons, points);
    }
    default: return {-1, -1};
  }
}

}  // namespace

MetafileCost MetafileDrawingCost(const QByteArray& bytes, unsigned width, unsigned height) {
  const std::vector<Record> records = Records(bytes);
  const qint64 whole = qint64{width} * height;
  // The smallest extent any part of the metafile may be stretched from to
  // the picture's size, and the widest pen: each can only make a shape
  // larger than it is drawn.
  std::int64_t extentX = 0, extentY = 0, pen = 0;
  bool scaled = !Placeable(bytes);
  if (!scaled) {
    extentX = std::abs(Signed(bytes, 10) - Signed(bytes, 6));
    extentY = std::abs(Signed(bytes, 12) - Signed(bytes, 8));
  }
  for (const Record& r : records) {
    scaled = scaled || Scales(r.Function);
    if (r.Function == 0x020C && r.Words >= 2) {  // SetWindowExt y x
      extentY = std::min(extentY, std::abs(Signed(bytes, r.Parameters)));
      extentX = std::min(extentX, std::abs(Signed(bytes, r.Parameters + 2)));
    }
    if (r.Function == 0x02FA && r.Words >= 2) pen = std::max(pen, std::abs(Signed(bytes, r.Parameters + 2)));
  }
  scaled = scaled || extentX == 0 || extentY == 0;
  MetafileCost cost{.Records = static_cast<qint64>(records.size())};
  std::int64_t x = 0, y = 0;
  for (const Record& r : records) {
    if (PaintsNothing(r.Function) && r.Function != 0x0214) continue;
    const Box box = ShapeBox(bytes, r, x, y);
    if (r.Function == 0x0214) continue;
    if (scaled || box.Width < 0) {
      cost.Pixels += whole;
      continue;
    }
    const auto pixels = [&](std::int64_t units, std::int64_t extent, unsigned side) {
      return std::min<qint64>(side, (units + 2 * pen) * side / extent + 1);
    };
    cost.Pixels += pixels(box.Width, extentX, width) * pixels(box.Height, extentY, height);
  }
  return cost;
}

}  // namespace frontend

/*
 * Works out lists of cells and changes no level. LineCells and RectangleCells do not test the
 * level's bounds, so their cells lie inside only if both given cells do; FloodCells tests each
 * one. No list names a cell twice.
 */
#include "editor/Shapes.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace editor {

std::vector<Cell> LineCells(Cell a, Cell b) {
  std::vector<Cell> cells;
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  // Bresenham's line, with dy held negative. Both steps are judged on the same doubled error,
  // before either changes it. From (0,0) to (3,1) error starts at 2, and the cells are (0,0),
  // (1,0), (2,1), (3,1).
  int error = dx + dy;
  Cell c = a;
  cells.push_back(c);
  while (c != b) {
    const int twice = 2 * error;
    const bool stepX = twice >= dy;
    const bool stepY = twice <= dx;
    if (stepX) {
      error += dy;
      c.x += sx;
    }
    if (stepY) {
      error += dx;
      c.y += sy;
    }
    cells.push_back(c);
  }
  return cells;
}

std::vector<Cell> RectangleCells(Cell a, Cell b) {
  const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  std::vector<Cell> cells;
  for (int x = x0; x <= x1; ++x) {
    cells.push_back({x, y0});
    if (y1 != y0) cells.push_back({x, y1});
  }
  for (int y = y0 + 1; y < y1; ++y) {
    cells.push_back({x0, y});
    if (x1 != x0) cells.push_back({x1, y});
  }
  return cells;
}

std::vector<Cell> FloodCells(const LevelDocument& level, Cell start) {
  if (!InLevel(start)) return {};
  const std::uint8_t code = CellAt(level, start.x, start.y);
  std::array<bool, kSide * kSide> seen{};
  const auto mark = [&seen](Cell c) { seen[static_cast<std::size_t>(c.x * kSide + c.y)] = true; };
  const auto marked = [&seen](Cell c) { return seen[static_cast<std::size_t>(c.x * kSide + c.y)]; };
  std::vector<Cell> cells{start};
  mark(start);
  // cells is its own queue and grows during the loop, hence the index and the copy of the cell:
  // push_back may move the elements.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell c = cells[i];
    for (const Cell n : {Cell{c.x - 1, c.y}, Cell{c.x + 1, c.y}, Cell{c.x, c.y - 1}, Cell{c.x, c.y + 1}}) {
      // InLevel comes first, as (0,51) would share the index of (1,0) in seen.
      if (!InLevel(n) || marked(n) || CellAt(level, n.x, n.y) != code) continue;
      mark(n);
      cells.push_back(n);
    }
  }
  return cells;
}

}  // namespace editor

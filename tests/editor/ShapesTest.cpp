// The cells each drawing tool lays.
#include <algorithm>

#include <gtest/gtest.h>

#include "editor/Shapes.h"

namespace editor_testing {

namespace {

using editor::Cell;

// Puts cells in order of x, then y, so that the order a tool lays them in does not matter. Repeats
// are kept, so a cell laid twice still fails the comparison.
std::vector<Cell> Sorted(std::vector<Cell> cells) {
  std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return cells;
}

struct ShapeCase {
  const char* what;
  std::vector<Cell> cells;
  std::vector<Cell> expected;
};

TEST(ShapesTest, LinesAndRectanglesLayTheirCellsOnce) {
  // The steep line has one cell in each row: x is 1/3 at y 1 and rounds to 0, 2/3 at y 2 and
  // rounds to 1. The last rectangle is an outline, 8 cells without (1, 1).
  const ShapeCase cases[] = {
      {"a point", editor::LineCells({4, 4}, {4, 4}), {{4, 4}}},
      {"backwards", editor::LineCells({7, 2}, {4, 2}), {{4, 2}, {5, 2}, {6, 2}, {7, 2}}},
      {"steep", editor::LineCells({0, 0}, {1, 3}), {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {"diagonal", editor::LineCells({2, 2}, {0, 4}), {{0, 4}, {1, 3}, {2, 2}}},
      {"a flat rectangle", editor::RectangleCells({3, 1}, {1, 1}), {{1, 1}, {2, 1}, {3, 1}}},
      {"a rectangle",
       editor::RectangleCells({2, 2}, {0, 0}),
       {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Sorted(c.cells), Sorted(c.expected));
  }
}

TEST(ShapesTest, FillTakesTheJoinedCellsOfOneKindSideToSideOnly) {
  editor::LevelDocument level;  // all open ground
  for (int i = 0; i < editor::kSide; ++i) editor::SetCell(level, 10, i, rules::Wall);
  editor::SetCell(level, 9, 0, rules::Wall);
  editor::SetCell(level, 8, 1, rules::Wall);
  editor::SetCell(level, 7, 0, rules::Wall);  // (8, 0) is walled in, and no wall but (9, 0) joins the column
  const std::vector<Cell> walls = editor::FloodCells(level, {10, 20});
  // 51 in the column and (9, 0); (8, 1) touches that one at a corner only.
  EXPECT_EQ(walls.size(), 52u) << "the column and the wall beside its top";
  // Ten columns of 51, less the three single walls and (8, 0): 506.
  EXPECT_EQ(editor::FloodCells(level, {0, 0}).size(), 10u * 51 - 3 - 1)
      << "the open ground left of the column but (8, 0)";
  // One past the last column: a start outside the level gives no cells.
  EXPECT_TRUE(editor::FloodCells(level, {51, 0}).empty());
}

}  // namespace

}  // namespace editor_testing

// The cells each drawing tool paints, on the level's 51 x 51 cells.
#pragma once

#include <vector>

#include "editor/LevelDocument.h"
#include "tools/authoring/LevelWarnings.h"

namespace editor {

// One kind of cell for what the tools paint and what the warnings point at.
using authoring::Cell;

inline bool InLevel(Cell c) { return c.x >= 0 && c.y >= 0 && c.x < kSide && c.y < kSide; }

// Every cell on the straight line from `a` to `b`, both ends included. A
// diagonal one is closed to creatures, which move only side to side.
std::vector<Cell> LineCells(Cell a, Cell b);

// The outline of the rectangle with corners `a` and `b`.
std::vector<Cell> RectangleCells(Cell a, Cell b);

// The cells that hold what `start` holds and join it side to side.
std::vector<Cell> FloodCells(const LevelDocument& level, Cell start);

}  // namespace editor

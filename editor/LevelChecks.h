// What the author is told of the level while painting it: what the game's
// loader refuses (the faults), what it takes but plays badly (the warnings),
// each with the cells it concerns, and the counts against the tables' limits.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/LevelDocument.h"
#include "editor/Shapes.h"

namespace editor {

struct LevelFinding {
  bool fault = false;  // the game would refuse the level
  std::string text{};
  std::vector<Cell> cells{};
};

using CellCounts = std::array<int, kCellKinds>;
CellCounts CountCells(const LevelDocument& level);

// The loader's own verdict first, then the warnings.
std::vector<LevelFinding> CheckLevel(const LevelDocument& level);

}  // namespace editor

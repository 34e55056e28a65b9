// What a level that loads may still get wrong for whoever plays it: the
// faults the loader lets through because the old game played them. Each
// warning names the cells it is about, so an editor can point at them.
#pragma once

#include <string>
#include <vector>

#include "rules/GameState.h"

namespace authoring {

struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(Cell, Cell) = default;
};

enum class WarningKind {
  kTooFewSheep,       // fewer sheep than needed and no generator that breeds: it cannot be won
  kUnreachableSheep,  // sheep behind walls, or behind doors with too few keys for them
  kEmptyFirstView,    // the view at the start shows nothing but the player
};

struct LevelWarning {
  WarningKind kind;
  std::string text;  // in plain words, without a "warning: " before it
  std::vector<Cell> cells;
};

// The warnings for a level as the loader left it; none for a sound one.
std::vector<LevelWarning> LevelWarnings(const rules::GameState& level);

// A level that has a warning of this kind can never be won, or never end.
bool MakesLevelUnplayable(WarningKind kind);

}  // namespace authoring

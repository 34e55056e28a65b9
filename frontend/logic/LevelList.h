// The levels of a game: the level files named by the level list, numbered
// in file order, and the level being played.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/logic/TextTables.h"
#include "rules/GameState.h"
#include "rules/Table.h"

namespace frontend {

inline constexpr int kMaxLevels = 100;

struct GameLevels {
  // Each name is kept whole, so that the file opened is the one the list
  // names even when the name is longer than the old 30-character limit.
  rules::Table<std::string, kMaxLevels> LevelList;
  std::int16_t LevelCount = 0;
  // 1..LevelCount, or LevelCount + 1 on the way to the final screen.
  std::int16_t CurrentLevel = 0;
};

// Throws FatalSetUpError when the list file does not exist. Lines that are
// empty or name nothing that exists get no level number.
void ReadLevelList(GameLevels& levels, const std::string& levelListFileName);

// The level the password box's text starts: the last of levels
// 1..LevelCount whose password matches without regard to the case of a-z,
// or level 1. Sets CurrentLevel.
std::int16_t LookUpPassword(GameLevels& levels, const TextTables& tables, const std::string& password);

// After a level: a win moves on to the next level, a loss plays it again.
void MoveToNextLevel(GameLevels& levels, const rules::GameState& state);

}  // namespace frontend

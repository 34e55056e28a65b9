// Everything the game keeps from start-up to the end of the program, in one
// record made by the program's start-up and handed to the window.
#pragma once

#include "frontend/GraphicsSet.h"
#include "frontend/logic/LevelList.h"
#include "frontend/logic/PlayAreaView.h"
#include "frontend/logic/TextTables.h"
#include "platform/Random.h"
#include "rules/GameState.h"

namespace frontend {

struct GameSession {
  explicit GameSession(const platform::Clock& clock) : Random(clock) {}
  rules::GameState State;
  platform::Generator Random;  // the game's one generator
  GraphicsSet Graphics;
  TextTables Tables;
  GameLevels Levels;
  ViewCache Cache;
};

}  // namespace frontend

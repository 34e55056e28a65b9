/*
 * Checks whether any sheep still lives and draws random headings.
 */
#include "rules/GameState.h"

namespace rules {

bool AllSheepDead(const GameState& state) {
  // With no sheep the loop is skipped, giving true.
  for (int i = 1; i <= state.SheepCount; ++i)
    if (state.SheepTable[i].Alive == 1) return false;
  return true;
}

void PickSheepDirection(GameState& state, platform::Generator& random, int i) {
  state.SheepTable[i].Direction = static_cast<std::uint8_t>(random.Random(4) + 1);
}

}  // namespace rules

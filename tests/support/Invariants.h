// What must hold of a game after every step, whatever the level and the keys.
#pragma once

#include <cstdint>
#include <string>

#include "rules/GameState.h"

namespace testing_support {

// The part of the state that may only move one way during a level.
struct Progress {
  std::int16_t sheepCount = 0;
  std::int16_t snailCount = 0;
  std::uint8_t keysHeld = 0;
  std::uint8_t sheepEaten = 0;
};

Progress ProgressOf(const rules::GameState& state);

// Empty when every invariant holds, else the first one broken. `keyPressed`
// says the step was a key press during play, after which the player's cell
// must hold the player. The scan of every cell's code is the dear part; long
// runs may leave it to the end.
std::string CheckInvariants(const rules::GameState& state, const Progress& before, bool keyPressed,
                            bool scanCells = true);

}  // namespace testing_support

// How promising a game is for the player: what it has eaten, what it can
// still get before the snails do, and how near the next sheep is.
#pragma once

#include "tools/solver/RouteCache.h"
#include "tools/solver/Simulation.h"

namespace solver {

// Higher is better. A won level beats everything, sooner wins beat later
// ones, and a lost level is worse than any level still being played. A
// cache saves searching again, with the same value.
double Evaluate(const Simulation& sim, RouteCache* cache = nullptr);

// Whether a value tells of a level lost, or sure to be lost.
inline bool Hopeless(double value) { return value < -1e9; }

// Whether the player can get to some live sheep from where it stands.
bool SheepInReach(const rules::GameState& state);

// Whether the sheep generator can still breed.
bool GeneratorBreeds(const rules::GameState& state);

int LiveSheep(const rules::GameState& state);

}  // namespace solver

// How promising a game is for the player: what it has eaten, what it can
// still get before the snails do, and how near the next sheep is.
#pragma once

#include "tools/solver/Simulation.h"

namespace solver {

// Higher is better. A won level beats everything, sooner wins beat later
// ones, and a lost level is worse than any level still being played.
double Evaluate(const Simulation& sim);

// Whether the sheep generator can still breed.
bool GeneratorBreeds(const rules::GameState& state);

int LiveSheep(const rules::GameState& state);

}  // namespace solver

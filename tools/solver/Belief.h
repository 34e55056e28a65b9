// The game as a player who has watched only the view believes it to be,
// built as a game the planner can play on. Cells never seen are taken for
// empty ground, snails out of sight for long are taken to have moved on, and
// sheep stay where they were last seen until the view shows otherwise. The
// player knows the sheep eaten and needed and the keys held (the labels
// show them), the time of day and the tick, but not how the sheep will
// wander, so its belief plays on at a clock of its own.
#pragma once

#include "tools/solver/Memory.h"
#include "tools/solver/Simulation.h"

namespace solver {

// How long a snail out of view is still believed to be where it was seen.
inline constexpr int kSnailMemoryTicks = 20;

Simulation Believe(const Memory& memory, const Simulation& real);

}  // namespace solver

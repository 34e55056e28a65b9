// The ways of stopping the generator for good that the level holds as it
// stands: a block pushed into the one cell round the generator still open,
// along a straight run of empty cells, or a freezer tile whose frost would
// cover every cell round it. After the quota the level ends only once the
// generator stops, so the players head for the nearest of these.
#pragma once

#include <vector>

#include "rules/GameState.h"
#include "tools/solver/PathFinder.h"
#include "tools/solver/Policies.h"

namespace solver {

struct Shutdown {
  Cell stand;  // where the player must get to
  Plan plan;   // and what it does from there
};

// How many pushes a block may need to get there.
inline constexpr int kSealReach = 6;

std::vector<Shutdown> Shutdowns(const rules::GameState& state, int reach = kSealReach);

}  // namespace solver

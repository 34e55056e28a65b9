// A fingerprint of games played: every move and every figure of each, in
// order. Two runs of a player that give the same digest played the same
// games, which is what a change meant only to make it quicker must keep.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/solver/Solver.h"

namespace solver {

std::uint64_t GamesDigest(const std::vector<SolveResult>& results);

}  // namespace solver

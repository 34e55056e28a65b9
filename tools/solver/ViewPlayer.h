// The automatic player as a person plays: it sees only what the game's view
// has shown so far and remembers it, goes looking where it has not been (or
// not for long), and presses at most one key before each tick. It never
// goes back in time. Its choices among sheep, keys, freezers and blocks are
// the planner's, made on the game as it believes it to be.
#pragma once

#include <cstdint>
#include <string>

#include "tools/solver/Solver.h"

namespace solver {

SolveResult SolveInView(const std::string& levelFile, std::uint32_t clock, const SolveOptions& options = {});

}  // namespace solver

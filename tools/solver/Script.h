// The moves of a game as a script for `woolbix-tool run`: a `key N` line for
// each key press, `tick` or `ticks K` for the ticks.
#pragma once

#include <iosfwd>
#include <vector>

#include "tools/solver/Simulation.h"

namespace solver {

void WriteScript(std::ostream& out, const std::vector<Action>& actions);

}  // namespace solver

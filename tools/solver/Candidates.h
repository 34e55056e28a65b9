// The plans worth weighing in a given position: the plain chase, the
// nearest few sheep one by one, the freezer tiles and keys in reach, the
// blocks that can be pushed onto a snail against a wall, the ways of
// shutting the generator down, and a short wait.
#pragma once

#include <optional>
#include <vector>

#include "tools/solver/Policies.h"
#include "tools/solver/Simulation.h"

namespace solver {

struct CandidateLimits {
  int sheep = 3;
  int freezers = 2;
  int keys = 1;
  int crushes = 3;
  int crushReach = 6;  // how far a block may stand from the snail it is pushed at
  int shutdowns = 2;
  int wait = 2;
};

// The pushes that move a block into `target` along a straight run of empty
// cells, at most `reach` of them; none where no block stands so in line.
std::optional<Plan> PushInto(const rules::GameState& state, Cell target, Action push, int reach);

std::vector<Plan> CandidatePlans(const Simulation& sim, const CandidateLimits& limits = {},
                                 RouteCache* cache = nullptr);

}  // namespace solver

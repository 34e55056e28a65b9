// Chooses the move before each tick by playing every candidate plan out on
// a copy of the game and keeping the one that ends best. The plan chosen
// last time is always among them, so a choice is given up only for a better
// one and the player does not dither between two goals.
#pragma once

#include <vector>

#include "tools/solver/Candidates.h"
#include "tools/solver/Policies.h"
#include "tools/solver/PositionMemo.h"
#include "tools/solver/Simulation.h"

namespace solver {

struct PlannerOptions {
  int horizon = 20;  // ticks each plan is played out for
  CandidateLimits limits;
};

struct Rollout {
  Plan plan;
  std::vector<Action> actions;  // as played, one a tick
  double value = 0;
};

// Plays `plan` on a copy of `sim` for up to `horizon` ticks. A memo, when
// given, saves working out again what it has seen worked out; the rollout
// is the same either way.
Rollout PlayOut(const Simulation& sim, Plan plan, int horizon, PositionMemo* memo = nullptr);

// The best plan from here; `kept` is what is left of the plan chosen before.
// Plans that begin with a `banned` move are left out, and a single move of
// each other kind followed by the chase is weighed as well; with every plan
// left out the result has no actions.
Rollout Decide(const Simulation& sim, const std::vector<Action>& kept, const PlannerOptions& options,
               const std::vector<Action>& banned = {}, PositionMemo* memo = nullptr);

}  // namespace solver

// The ways of playing on that the planner weighs against each other. Each
// plan has a part of its own (follow one sheep, walk to a freezer tile, push
// a block at a snail, wait, replay a list of moves) and then chases the
// nearest sheep like the plain plan.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/solver/PositionMemo.h"
#include "tools/solver/Simulation.h"

namespace solver {

enum class PlanKind { Chase, Follow, GoTo, Push, Wait, Replay };

struct Plan {
  PlanKind kind = PlanKind::Chase;
  Cell cell;                    // GoTo: where to; Push: where to stand
  int sheep = 0;                // Follow: the sheep's record
  Action push = kWait;          // Push: which way
  int count = 0;                // Push: how many pushes; Wait: how many ticks
  std::vector<Action> actions;  // Replay
};

Plan ChasePlan();
Plan FollowPlan(int sheep);
Plan GoToPlan(Cell cell);
Plan PushPlan(Cell stand, Action push, int count);
Plan WaitPlan(int ticks);
Plan ReplayPlan(std::vector<Action> actions);

// Plays one plan out, a move before each tick. With a memo, the ways it
// has worked out on a position before are not searched again.
class PlanRunner {
 public:
  explicit PlanRunner(Plan plan, PositionMemo* memo = nullptr) : plan_(std::move(plan)), memo_(memo) {}
  Action Next(const Simulation& sim);

 private:
  class Ways;
  Action OwnPart(const rules::GameState& s, Ways& ways);
  Plan plan_;
  PositionMemo* memo_;
  std::size_t done_ = 0;
  bool finished_ = false;
};

// The plain plan: the nearest sheep, or a key when no sheep is in reach.
Action ChaseAction(const Simulation& sim, RouteCache* cache = nullptr);

// Eating the last live sheep ends the level; while the generator can still
// breed and more are needed, that sheep is better left alone.
bool HoldBackLastSheep(const rules::GameState& state);

std::string Describe(const Plan& plan);

}  // namespace solver

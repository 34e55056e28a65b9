// The player's ways over the level as it stands: which cells it can reach
// and the first key press of the cheapest way to a goal. Doors cost a key
// from those in hand or picked up on the way; a block counts as a way when
// it can be pushed on in the direction of the move.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "rules/GameState.h"
#include "tools/solver/Simulation.h"

namespace solver {

// Each step must cost less than 32, the reach of the search's queue.
struct PathCosts {
  int step = 1;
  int door = 12;   // on top of the step: keys are scarce, walk round when it is cheap
  int block = 2;   // on top of the step: a push can shut the way behind it
  int snail = -1;  // on top of the step, for a snail that will have moved on; below 0 a snail bars the way
};

// Searches kept for asking again; every search below that is given one
// answers exactly as it would without.
struct RouteCache;

struct Route {
  bool found = false;
  Action first = kWait;  // kWait when the player already stands on the goal
  int cost = 0;
  Cell goal;
};

using GoalTest = std::function<bool(Cell)>;

// The cheapest way to a cell that passes `isGoal`.
Route FindRoute(const rules::GameState& state, const GoalTest& isGoal, const PathCosts& costs = {});
// The same for one cell, or for cells holding a code, without a call for every cell.
Route FindRoute(const rules::GameState& state, Cell goal, const PathCosts& costs = {}, RouteCache* cache = nullptr);
Route FindRoute(const rules::GameState& state, std::uint8_t goal, const PathCosts& costs = {});

// The cheapest ways to up to `most` different goals, cheapest first, leaving
// out goals that cost more than `slack` above the cheapest.
std::vector<Route> FindRoutes(const rules::GameState& state, const GoalTest& isGoal, int most, int slack,
                              const PathCosts& costs = {});

// FindRoutes to cells holding `goal`, and should it find none, FindRoute to
// a cell holding `other` too, out of the same searches. Past the cheapest,
// no way costing more than `dearest` is wanted.
struct RoutesElse {
  std::vector<Route> routes;
  Route other;
};
RoutesElse FindRoutesElse(const rules::GameState& state, std::uint8_t goal, int most, int slack, int dearest,
                          std::uint8_t other, const PathCosts& costs = {}, RouteCache* cache = nullptr);

// The cost of the cheapest way to every cell of the level, -1 where there is none.
inline constexpr int kUnreachable = -1;
struct DistanceMap {
  static constexpr int kSide = 50;  // the player only ever stands on 0..49
  std::array<int, kSide * kSide> cost{};
  int at(Cell c) const {
    if (c.x < 0 || c.y < 0 || c.x >= kSide || c.y >= kSide) return kUnreachable;
    return cost[static_cast<std::size_t>(c.x * kSide + c.y)];
  }
};
DistanceMap AllDistances(const rules::GameState& state, const PathCosts& costs = {}, RouteCache* cache = nullptr);

// Comes to each cell the player can get to once, cheapest first, with the
// cost of its cheapest way (the player's own cell first, at 0), as long as
// `visit` returns true: what AllDistances would tell of the cells it has
// come to, for a search that may stop early.
using CellVisitor = std::function<bool(Cell, int)>;
void VisitByCost(const rules::GameState& state, const CellVisitor& visit, const PathCosts& costs = {},
                 RouteCache* cache = nullptr);

}  // namespace solver

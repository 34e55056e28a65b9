/*
 * Turns one position into a list of plans, all measured against a single distance map from the
 * player. Each kind of target is gathered with its cost, then sorted and cut to its own limit, so
 * a crowd of one kind can't push out another. Unreachable targets must be dropped while gathering:
 * kUnreachable is -1 and would sort ahead of every real cost. The chase comes first and the wait
 * last, whatever the position holds.
 */
#include "tools/solver/Candidates.h"

#include <algorithm>
#include <optional>

#include "tools/solver/PathFinder.h"
#include "tools/solver/Shutdown.h"

namespace solver {

namespace {

struct Near {
  int cost;
  Plan plan;
};

// Keeps the `limit` cheapest, nearest first.
void TakeNearest(std::vector<Near> found, int limit, std::vector<Plan>& plans) {
  // The sort is stable, so equal costs keep the order they were found in and the same position
  // gives the same plans.
  std::stable_sort(found.begin(), found.end(), [](const Near& a, const Near& b) { return a.cost < b.cost; });
  for (int i = 0; i < limit && i < static_cast<int>(found.size()); ++i)
    plans.push_back(std::move(found[static_cast<std::size_t>(i)].plan));
}

void AddSheep(const rules::GameState& s, const DistanceMap& d, int limit, std::vector<Plan>& plans) {
  std::vector<Near> found;
  // Creature tables are filled from index 1, and FollowPlan takes that index, not a cell.
  for (int i = 1; i <= s.SheepCount; ++i) {
    const rules::Creature& sheep = s.SheepTable[i];
    const int cost = d.at({sheep.X, sheep.Y});
    if (sheep.Alive == 1 && cost != kUnreachable) found.push_back({cost, FollowPlan(i)});
  }
  TakeNearest(std::move(found), limit, plans);
}

void AddCells(const rules::GameState& s, const DistanceMap& d, std::uint8_t code, int limit, std::vector<Plan>& plans) {
  std::vector<Near> found;
  for (int x = 0; x < DistanceMap::kSide; ++x)
    for (int y = 0; y < DistanceMap::kSide; ++y)
      if (s.Grid(x, y) == code && d.at({x, y}) != kUnreachable) found.push_back({d.at({x, y}), GoToPlan({x, y})});
  TakeNearest(std::move(found), limit, plans);
}

// A block in line with a snail that has a wall right behind it, with only
// empty cells between them: pushing it far enough crushes the snail.
void AddCrushes(const rules::GameState& s, const DistanceMap& d, const CandidateLimits& limits,
                std::vector<Plan>& plans) {
  std::vector<Near> found;
  for (int i = 1; i <= s.SnailCount; ++i) {
    const rules::Creature& snail = s.SnailTable[i];
    if (snail.Alive != 1) continue;
    const Cell at{snail.X, snail.Y};
    for (Action push : kMoves) {
      // The cell on the snail's far side, seen from the block: without a wall there the snail
      // isn't pinned.
      const Cell wall = Towards(at, push);
      if (s.Grid(wall.x, wall.y) != rules::Wall) continue;
      const std::optional<Plan> plan = PushInto(s, at, push, limits.crushReach);
      if (plan && d.at(plan->cell) != kUnreachable) found.push_back({d.at(plan->cell), *plan});
    }
  }
  TakeNearest(std::move(found), limits.crushes, plans);
}

void AddShutdowns(const rules::GameState& s, const DistanceMap& d, int limit, std::vector<Plan>& plans) {
  std::vector<Near> found;
  for (Shutdown& way : Shutdowns(s))
    if (d.at(way.stand) != kUnreachable) found.push_back({d.at(way.stand), std::move(way.plan)});
  TakeNearest(std::move(found), limit, plans);
}

}  // namespace

// Walks from the target against the push until something other than empty ground turns up. For a
// target at (10, 5) pushed towards +x with empty cells at (9, 5) and (8, 5) and a block at (7, 5),
// it gives 3 pushes from (6, 5). Whether the player can get to that stand is left to the caller to
// test.
std::optional<Plan> PushInto(const rules::GameState& s, Cell target, Action push, int reach) {
  const Cell ahead = Towards(target, push);
  const int dx = target.x - ahead.x;  // one step against the push
  const int dy = target.y - ahead.y;
  Cell block{target.x + dx, target.y + dy};
  int pushes = 1;
  // InArray has to come before the grid is read, since the walk can run off its edge.
  while (pushes <= reach && rules::Grid::InArray(block.x, block.y) && s.Grid(block.x, block.y) == rules::Empty) {
    block = {block.x + dx, block.y + dy};
    ++pushes;
  }
  if (pushes > reach || !rules::Grid::InArray(block.x, block.y) || s.Grid(block.x, block.y) != rules::PushableBlock)
    return std::nullopt;
  const Cell stand{block.x + dx, block.y + dy};
  return PushPlan(stand, push, pushes);
}

std::vector<Plan> CandidatePlans(const Simulation& sim, const CandidateLimits& limits, RouteCache* cache) {
  const rules::GameState& s = sim.State;
  const DistanceMap d = AllDistances(s, {}, cache);
  std::vector<Plan> plans{ChasePlan()};
  AddSheep(s, d, limits.sheep, plans);
  AddCells(s, d, rules::FreezerTile, limits.freezers, plans);
  AddCells(s, d, rules::Key, limits.keys, plans);
  AddCrushes(s, d, limits, plans);
  AddShutdowns(s, d, limits.shutdowns, plans);
  plans.push_back(WaitPlan(limits.wait));
  return plans;
}

}  // namespace solver

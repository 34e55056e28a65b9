#include "tools/solver/Policies.h"

#include <optional>

#include "tools/solver/Evaluation.h"
#include "tools/solver/PathFinder.h"
#include "tools/solver/SnailReach.h"

namespace solver {

namespace {

bool Holds(const rules::GameState& s, Cell c, std::uint8_t code) { return s.Grid(c.x, c.y) == code; }

// How many sheep near the player the chase weighs, and how much further than
// the nearest they may be.
constexpr int kChoices = 4;
constexpr int kChoiceSlack = 12;

}  // namespace

Plan ChasePlan() { return Plan{}; }

Plan FollowPlan(int sheep) {
  Plan p;
  p.kind = PlanKind::Follow;
  p.sheep = sheep;
  return p;
}

Plan GoToPlan(Cell cell) {
  Plan p;
  p.kind = PlanKind::GoTo;
  p.cell = cell;
  return p;
}

Plan PushPlan(Cell stand, Action push, int count) {
  Plan p;
  p.kind = PlanKind::Push;
  p.cell = stand;
  p.push = push;
  p.count = count;
  return p;
}

Plan WaitPlan(int ticks) {
  Plan p;
  p.kind = PlanKind::Wait;
  p.count = ticks;
  return p;
}

Plan ReplayPlan(std::vector<Action> actions) {
  Plan p;
  p.kind = PlanKind::Replay;
  p.actions = std::move(actions);
  return p;
}

bool HoldBackLastSheep(const rules::GameState& s) {
  // With 8 eaten of 10, 9 < 10 holds the sheep back; with 9 eaten, 10 < 10 fails, as eating it
  // fills the quota.
  return s.SheepEaten + 1 < s.SheepNeeded && GeneratorBreeds(s) && LiveSheep(s) == 1;
}

namespace {

// A sheep a snail can reach within this many ticks is worth going for first.
constexpr int kDangerTicks = 20;
constexpr int kSnailTicksPerStep = 2;

// Of the sheep near the player, the one a snail is about to take while the
// player can still get there first; else the nearest.
Action ChooseSheep(const rules::GameState& s, const std::vector<Route>& routes) {
  if (routes.size() == 1 || s.SnailCount == 0) return routes.front().first;
  std::vector<Cell> goals;
  for (const Route& r : routes) goals.push_back(r.goal);
  const SnailSteps snails = StepsOfSnails(s, kDangerTicks / kSnailTicksPerStep, &goals);
  const Route* chosen = &routes.front();
  int soonest = kDangerTicks + 1;
  for (const Route& r : routes) {
    const int steps = snails.at(r.goal);
    if (steps == SnailSteps::kNever) continue;
    const int ticks = kSnailTicksPerStep * steps;
    if (ticks < soonest && r.cost <= ticks) {
      soonest = ticks;
      chosen = &r;
    }
  }
  return chosen->first;
}

}  // namespace

Action ChaseAction(const Simulation& sim, RouteCache* cache) {
  const rules::GameState& s = sim.State;
  if (HoldBackLastSheep(s)) return kWait;
  // Past the nearest, only a sheep a live snail can reach in time is chosen,
  // and only when the player gets there first.
  bool snails = false;
  for (int i = 1; i <= s.SnailCount; ++i) snails = snails || s.SnailTable[i].Alive == 1;
  const int dearest = snails ? kDangerTicks / kSnailTicksPerStep * kSnailTicksPerStep : -1;
  const RoutesElse found = FindRoutesElse(s, rules::Sheep, kChoices, kChoiceSlack, dearest, rules::Key, {}, cache);
  if (!found.routes.empty()) return ChooseSheep(s, found.routes);
  return found.other.found ? found.other.first : kWait;
}

// The searches of one tick, asked of the memo first when there is one.
class PlanRunner::Ways {
 public:
  Ways(const Simulation& sim, PositionMemo* memo) : sim_(sim), memo_(memo) {}

  Action Chase() {
    if (memo_ == nullptr) return ChaseAction(sim_);
    return static_cast<Action>(
        memo_->Answer(Key(), Question::Chase, 0, [this] { return ChaseAction(sim_, memo_->Searches()); }));
  }

  // The first move of the cheapest way to `goal`, none when there is no way.
  std::optional<Action> To(Cell goal) {
    const auto search = [this, goal]() -> double {
      const Route r = FindRoute(sim_.State, goal, {}, memo_ == nullptr ? nullptr : memo_->Searches());
      return r.found ? static_cast<double>(r.first) : kNoWay;
    };
    const double first = memo_ == nullptr ? search()
                                          : memo_->Answer(Key(), Question::RouteTo,
                                                          static_cast<std::uint32_t>(goal.x * 256 + goal.y), search);
    if (first == kNoWay) return std::nullopt;
    return static_cast<Action>(first);
  }

 private:
  static constexpr double kNoWay = -1;
  const PositionKey& Key() {
    if (!key_) key_ = KeyOf(sim_.State);
    return *key_;
  }
  const Simulation& sim_;
  PositionMemo* memo_;
  std::optional<PositionKey> key_;
};

Action PlanRunner::Next(const Simulation& sim) {
  Ways ways(sim, memo_);
  if (!finished_) {
    const Action a = OwnPart(sim.State, ways);
    if (!finished_) return a;
  }
  return ways.Chase();
}

Action PlanRunner::OwnPart(const rules::GameState& s, Ways& ways) {
  const Cell player{s.PlayerX, s.PlayerY};
  const auto routeTo = [&ways](Cell goal) { return ways.To(goal).value_or(kWait); };
  switch (plan_.kind) {
    case PlanKind::Chase: break;
    case PlanKind::Follow: {
      const rules::Creature& sheep = s.SheepTable[plan_.sheep];
      if (sheep.Alive != 1) break;
      if (const std::optional<Action> a = ways.To({sheep.X, sheep.Y})) return *a;
      break;
    }
    case PlanKind::GoTo:
      if (player == plan_.cell) break;
      if (const Action a = routeTo(plan_.cell); a != kWait) return a;
      break;
    case PlanKind::Push:
      if (player != plan_.cell && done_ == 0) {
        if (const Action a = routeTo(plan_.cell); a != kWait) return a;
        break;
      }
      if (static_cast<int>(done_) < plan_.count && Holds(s, Towards(player, plan_.push), rules::PushableBlock)) {
        ++done_;
        return plan_.push;
      }
      break;
    case PlanKind::Wait:
      if (static_cast<int>(done_) < plan_.count) {
        ++done_;
        return kWait;
      }
      break;
    case PlanKind::Replay:
      if (done_ < plan_.actions.size()) return plan_.actions[done_++];
      break;
  }
  finished_ = true;
  return kWait;
}

std::string Describe(const Plan& plan) {
  const auto at = [](Cell c) { return std::to_string(c.x) + "," + std::to_string(c.y); };
  switch (plan.kind) {
    case PlanKind::Chase: return "chase";
    case PlanKind::Follow: return "follow sheep " + std::to_string(plan.sheep);
    case PlanKind::GoTo: return "go to " + at(plan.cell);
    // to_string promotes the enum, so the key shows as the same number that a script's key line
    // carries.
    case PlanKind::Push: return "push from " + at(plan.cell) + " key " + std::to_string(plan.push);
    case PlanKind::Wait: return "wait " + std::to_string(plan.count);
    case PlanKind::Replay: return "keep to the plan";
  }
  return {};
}

}  // namespace solver

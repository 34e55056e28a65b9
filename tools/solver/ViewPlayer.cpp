#include "tools/solver/ViewPlayer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "platform/Random.h"
#include "tools/solver/Belief.h"
#include "tools/solver/Evaluation.h"
#include "tools/solver/Memory.h"
#include "tools/solver/PathFinder.h"
#include "tools/solver/Planner.h"

namespace solver {

namespace {

// A cell seen this many ticks ago is worth another look, the more the
// longer ago: sheep wander. A cell never seen is worth the most.
constexpr int kStaleTicks = 40;
constexpr int kTicksPerWorth = 100;
constexpr int kMostWorth = 4;
constexpr int kNeverSeenWorth = 6;
constexpr int kWorthPerStep = 3;  // how much more there must be to see for a step further

// A player that has got nowhere for this long with nothing eaten, though it
// believes some sheep in reach, has misjudged the game (or dithers between
// two goals): it goes looking for a while instead, as a person would.
constexpr int kIdleTicks = 20;
constexpr int kIdleReach = 2;  // steps from where it stood kIdleTicks ago
constexpr int kLookAroundTicks = 40;

int Worth(const Memory& memory, int x, int y, int now) {
  if (memory.At(x, y) == rules::Wall) return 0;
  const int seen = memory.SeenAt(x, y);
  if (seen == Memory::kNever) return kNeverSeenWorth;
  const int age = now - seen;
  return age < kStaleTicks ? 0 : std::min(kMostWorth, age / kTicksPerWorth + 1);
}

// What the view would show that is worth a look, standing at each cell: sums
// over the view's window, by a table of running sums.
class ViewWorth {
 public:
  ViewWorth(const Memory& memory, int now) {
    for (int x = 0; x < Memory::kSide; ++x)
      for (int y = 0; y < Memory::kSide; ++y)
        sum_[x + 1][y + 1] = Worth(memory, x, y, now) + sum_[x][y + 1] + sum_[x + 1][y] - sum_[x][y];
  }
  int At(Cell c) const {
    const int x0 = std::max(0, c.x - 4);
    const int y0 = std::max(0, c.y - 4);
    const int x1 = std::min(Memory::kSide, c.x + 6);
    const int y1 = std::min(Memory::kSide, c.y + 6);
    return sum_[x1][y1] - sum_[x0][y1] - sum_[x1][y0] + sum_[x0][y0];
  }

 private:
  std::array<std::array<int, Memory::kSide + 1>, Memory::kSide + 1> sum_{};
};

// Walks to where the view shows most of what is worth a look, for the fewest steps.
class Explorer {
 public:
  Action Next(const Memory& memory, const rules::GameState& belief, int now) {
    const ViewWorth worth(memory, now);
    const DistanceMap d = AllDistances(belief);
    const Cell player{belief.PlayerX, belief.PlayerY};
    if (!target_ || *target_ == player || worth.At(*target_) == 0 || d.at(*target_) == kUnreachable)
      target_ = Choose(worth, d);
    if (!target_) return kWait;
    const Cell goal = *target_;
    const Route r = FindRoute(belief, [goal](Cell c) { return c == goal; });
    if (!r.found || r.first == kWait) {
      target_.reset();
      return kWait;
    }
    return r.first;
  }
  void Forget() { target_.reset(); }
  std::optional<Cell> Target() const { return target_; }

 private:
  static std::optional<Cell> Choose(const ViewWorth& worth, const DistanceMap& d) {
    std::optional<Cell> best;
    int bestScore = 0;
    for (int x = 0; x < DistanceMap::kSide; ++x)
      for (int y = 0; y < DistanceMap::kSide; ++y) {
        const Cell c{x, y};
        const int w = worth.At(c);
        if (d.at(c) == kUnreachable || w == 0) continue;
        const int score = w - kWorthPerStep * d.at(c);
        if (!best || score > bestScore) {
          best = c;
          bestScore = score;
        }
      }
    return best;
  }

  std::optional<Cell> target_;
};

}  // namespace

SolveResult SolveInView(const std::string& levelFile, std::uint32_t clock, const SolveOptions& options) {
  Simulation real = StartSimulation(levelFile, clock);
  Memory memory;
  Remember(memory, real.State, 0);
  Explorer explorer;
  std::vector<Action> kept;
  std::vector<Cell> stood;  // where the player stood at each tick, and the sheep eaten then
  std::vector<int> eatenAt;
  int lookingAround = 0;
  SolveResult result;
  result.clock = clock % platform::kMillisecondsPerDay;
  while (!LevelOver(real) && real.Ticks < options.maxTicks) {
    const Simulation belief = Believe(memory, real);
    Action a = kWait;
    stood.push_back({real.State.PlayerX, real.State.PlayerY});
    eatenAt.push_back(real.State.SheepEaten);
    if (lookingAround == 0 && stood.size() > kIdleTicks) {
      const std::size_t then = stood.size() - 1 - kIdleTicks;
      const int moved = std::abs(stood.back().x - stood[then].x) + std::abs(stood.back().y - stood[then].y);
      if (moved <= kIdleReach && eatenAt.back() == eatenAt[then]) lookingAround = kLookAroundTicks;
    }
    if (lookingAround == 0 && SheepInReach(belief.State)) {
      explorer.Forget();
      Rollout best = Decide(belief, kept, options.planner);
      if (!best.actions.empty()) {
        a = best.actions.front();
        kept.assign(best.actions.begin() + 1, best.actions.end());
      }
      if (options.onDecision) options.onDecision(real, best);
    } else {
      kept.clear();
      if (lookingAround > 0) --lookingAround;
      a = explorer.Next(memory, belief.State, real.Ticks);
      if (options.onDecision) {
        const std::optional<Cell> target = explorer.Target();
        options.onDecision(real, Rollout{target ? GoToPlan(*target) : WaitPlan(1), {a}, 0});
      }
    }
    Step(real, a, [&](const rules::GameState& s) { Remember(memory, s, real.Ticks + 1); });
    result.actions.push_back(a);
    if (result.quotaTick < 0 && real.State.SheepEaten >= real.State.SheepNeeded) result.quotaTick = real.Ticks;
  }
  result.over = LevelOver(real);
  result.won = LevelWon(real);
  result.eaten = real.State.SheepEaten;
  result.needed = real.State.SheepNeeded;
  result.ticks = real.Ticks;
  result.tableFull = real.State.SheepCount > 254;
  return result;
}

}  // namespace solver

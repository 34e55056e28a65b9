#include "tools/solver/ViewPlayer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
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
    const Route r = FindRoute(belief, goal);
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

namespace {

// Where the player stood at each of the last ticks, and the sheep eaten then.
class Progress {
 public:
  void Note(const rules::GameState& s) {
    recent_.push_back({{s.PlayerX, s.PlayerY}, s.SheepEaten});
    if (recent_.size() > kIdleTicks + 1) recent_.pop_front();
  }
  bool Idle() const {
    if (recent_.size() <= kIdleTicks) return false;
    const Moment& then = recent_.front();
    const Moment& now = recent_.back();
    const int moved = std::abs(now.at.x - then.at.x) + std::abs(now.at.y - then.at.y);
    return moved <= kIdleReach && now.eaten == then.eaten;
  }

 private:
  struct Moment {
    Cell at;
    int eaten;
  };
  std::deque<Moment> recent_;
};

class ViewGame {
 public:
  ViewGame(const std::string& levelFile, std::uint32_t clock, const SolveOptions& options)
      : options_(options), real_(StartSimulation(levelFile, clock)) {
    Remember(memory_, real_.State, 0);
  }

  SolveResult Play(std::uint32_t clock) {
    SolveResult result;
    result.clock = clock % platform::kMillisecondsPerDay;
    while (!LevelOver(real_) && real_.Ticks < options_.maxTicks) {
      const Action a = Choose();
      Step(real_, a, [this](const rules::GameState& s) { Remember(memory_, s, real_.Ticks + 1); });
      result.actions.push_back(a);
      if (result.quotaTick < 0 && real_.State.SheepEaten >= real_.State.SheepNeeded) result.quotaTick = real_.Ticks;
    }
    result.over = LevelOver(real_);
    result.won = LevelWon(real_);
    result.eaten = real_.State.SheepEaten;
    result.needed = real_.State.SheepNeeded;
    result.ticks = real_.Ticks;
    result.tableFull = rules::SheepTableFull(real_.State);
    return result;
  }

 private:
  Action Choose() {
    const Simulation belief = Believe(memory_, real_);
    progress_.Note(real_.State);
    if (lookingAround_ == 0 && progress_.Idle()) lookingAround_ = kLookAroundTicks;
    if (lookingAround_ == 0 && SheepInReach(belief.State)) return Weigh(belief);
    return Explore(belief);
  }

  Action Weigh(const Simulation& belief) {
    explorer_.Forget();
    Rollout best = Decide(belief, kept_, options_.planner, {}, &memo_);
    Action a = kWait;
    if (!best.actions.empty()) {
      a = best.actions.front();
      kept_.assign(best.actions.begin() + 1, best.actions.end());
    }
    if (options_.onDecision) options_.onDecision(real_, best);
    return a;
  }

  Action Explore(const Simulation& belief) {
    kept_.clear();
    if (lookingAround_ > 0) --lookingAround_;
    const Action a = explorer_.Next(memory_, belief.State, real_.Ticks);
    if (options_.onDecision) {
      const std::optional<Cell> target = explorer_.Target();
      options_.onDecision(real_, Rollout{target ? GoToPlan(*target) : WaitPlan(1), {a}, 0});
    }
    return a;
  }

  const SolveOptions& options_;
  Simulation real_;
  Memory memory_;
  Explorer explorer_;
  Progress progress_;
  std::vector<Action> kept_;
  PositionMemo memo_{true};  // the plans of one choice often run alike
  int lookingAround_ = 0;
};

}  // namespace

SolveResult SolveInView(const std::string& levelFile, std::uint32_t clock, const SolveOptions& options) {
  ViewGame game(levelFile, clock, options);
  return game.Play(clock);
}

}  // namespace solver

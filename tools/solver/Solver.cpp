#include "tools/solver/Solver.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <optional>
#include <thread>

#include "platform/Random.h"
#include "tools/solver/Evaluation.h"

namespace solver {

namespace {

// A stride that shares no factor with the length of the day, so the tries
// fall on different times of day.
constexpr std::uint64_t kClockStride = 1'728'017;

// Where a game stood before the move of one tick was chosen.
struct Checkpoint {
  Simulation sim;
  std::vector<Action> kept;
  int outOfReach;  // ticks in a row without a sheep in reach
  int lastDeath;   // the tick at which a sheep last died, or the level began
};

// How far back the n-th retreat goes: near first, then ever further, and
// round again.
int RetreatTicks(int n) { return 3 << (n % 7); }

class Game {
 public:
  Game(const std::string& levelFile, std::uint32_t clock, const SolveOptions& options)
      : options_(options), sim_(StartSimulation(levelFile, clock)) {}

  void Play() {
    while (!LevelOver(sim_) && sim_.Ticks < options_.maxTicks) {
      const int live = LiveSheep(sim_.State);
      if (live != live_) lastDeath_ = sim_.Ticks;
      live_ = live;
      history_.push_back({sim_, kept_, outOfReach_, lastDeath_});
      const bool searching = retreats_ < options_.retreats;
      const auto banned = bans_.find(sim_.Ticks);
      Rollout best = Decide(sim_, kept_, options_.planner,
                            searching && banned != bans_.end() ? banned->second : std::vector<Action>{}, &memo_);
      outOfReach_ = SheepInReach(sim_.State) ? 0 : outOfReach_ + 1;
      // Where the game went wrong lies before the trouble showed: before the
      // sheep went out of reach, before the last sheep died.
      std::optional<int> wentWrong;
      if (best.actions.empty() || Hopeless(best.value)) wentWrong = sim_.Ticks;
      if (outOfReach_ > options_.patience) wentWrong = sim_.Ticks - outOfReach_;
      if (sim_.Ticks - lastDeath_ > options_.stall) wentWrong = lastDeath_;
      if (wentWrong && searching && sim_.Ticks > 0) {
        Retreat(*wentWrong, retreats_++);
        continue;
      }
      // Stuck for good: the level would run on with nothing to do.
      if (wentWrong && !Hopeless(best.value) && !best.actions.empty()) break;
      if (best.actions.empty()) best = Decide(sim_, kept_, options_.planner, {}, &memo_);
      if (options_.onDecision) options_.onDecision(sim_, best);
      Play(best);
    }
  }

  SolveResult Result(std::uint32_t clock) const {
    SolveResult r;
    r.clock = clock;
    r.over = LevelOver(sim_);
    r.won = LevelWon(sim_);
    r.eaten = sim_.State.SheepEaten;
    r.needed = sim_.State.SheepNeeded;
    r.ticks = sim_.Ticks;
    r.retreats = retreats_;
    r.actions = actions_;
    r.tableFull = rules::SheepTableFull(sim_.State);
    // The game kept is the one without the retreats: its checkpoints tell when the quota fell.
    for (const Checkpoint& c : history_)
      if (c.sim.State.SheepEaten >= c.sim.State.SheepNeeded) {
        r.quotaTick = c.sim.Ticks;
        break;
      }
    if (r.quotaTick < 0 && r.eaten >= r.needed) r.quotaTick = r.ticks;
    return r;
  }

 private:
  void Play(Rollout& best) {
    const Action a = best.actions.empty() ? kWait : best.actions.front();
    if (!best.actions.empty()) best.actions.erase(best.actions.begin());
    kept_ = std::move(best.actions);
    Step(sim_, a);
    actions_.push_back(a);
  }

  // Back to some ticks before `from`, where the move made last time is now
  // banned; bans made further on belonged to the game given up and go with it.
  void Retreat(int from, int n) {
    const int now = static_cast<int>(history_.size()) - 1;
    const int to = std::clamp(from - RetreatTicks(n), 0, std::max(0, now - 1));
    bans_[to].push_back(actions_[static_cast<std::size_t>(to)]);
    bans_.erase(bans_.upper_bound(to), bans_.end());
    const Checkpoint& back = history_[static_cast<std::size_t>(to)];
    sim_ = back.sim;
    kept_.clear();
    outOfReach_ = back.outOfReach;
    lastDeath_ = back.lastDeath;
    live_ = LiveSheep(sim_.State);
    history_.resize(static_cast<std::size_t>(to));
    actions_.resize(static_cast<std::size_t>(to));
  }

  const SolveOptions& options_;
  Simulation sim_;
  std::vector<Action> kept_;
  std::vector<Action> actions_;
  std::vector<Checkpoint> history_;
  std::map<int, std::vector<Action>> bans_;
  PositionMemo memo_;  // the look-ahead goes over the same ticks again and again
  int outOfReach_ = 0;
  int lastDeath_ = 0;
  int live_ = -1;
  int retreats_ = 0;
};

}  // namespace

SolveResult Solve(const std::string& levelFile, std::uint32_t clock, const SolveOptions& options) {
  Game game(levelFile, clock, options);
  game.Play();
  return game.Result(clock % platform::kMillisecondsPerDay);
}

std::vector<std::uint32_t> TryClocks(std::uint32_t first, int tries) {
  std::vector<std::uint32_t> clocks;
  for (int i = 0; i < tries; ++i)
    clocks.push_back(static_cast<std::uint32_t>((first + kClockStride * static_cast<std::uint64_t>(i)) %
                                                platform::kMillisecondsPerDay));
  return clocks;
}

std::vector<SolveResult> SolveAll(const std::string& levelFile, const std::vector<std::uint32_t>& clocks,
                                  const SolveOptions& options, SolveFunction solve, int threads) {
  if (clocks.empty()) return {};
  std::vector<SolveResult> results(clocks.size());
  std::vector<std::exception_ptr> errors(clocks.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < clocks.size(); i = next++) {
      try {
        results[i] = solve(levelFile, clocks[i], options);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  // A watcher of the choices sees one game at a time.
  const std::size_t wanted = threads > 0 ? static_cast<std::size_t>(threads) : std::thread::hardware_concurrency();
  const std::size_t used = options.onDecision ? 1 : std::clamp<std::size_t>(wanted, 1, clocks.size());
  {
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < used; ++t) pool.emplace_back(work);
    work();
  }
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);
  return results;
}

}  // namespace solver

#include "tools/solver/Solver.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "platform/Random.h"

namespace solver {

namespace {

// A stride that shares no factor with the length of the day, so the tries
// fall on different times of day.
constexpr std::uint64_t kClockStride = 1'728'017;

}  // namespace

SolveResult Solve(const std::string& levelFile, std::uint32_t clock, const SolveOptions& options) {
  Simulation sim = StartSimulation(levelFile, clock);
  SolveResult result;
  result.clock = sim.Clock;
  std::vector<Action> kept;
  while (!LevelOver(sim) && sim.Ticks < options.maxTicks) {
    Rollout best = Decide(sim, kept, options.planner);
    if (options.onDecision) options.onDecision(sim, best);
    const Action a = best.actions.empty() ? kWait : best.actions.front();
    if (!best.actions.empty()) best.actions.erase(best.actions.begin());
    kept = std::move(best.actions);
    Step(sim, a);
    result.actions.push_back(a);
  }
  result.over = LevelOver(sim);
  result.won = LevelWon(sim);
  result.eaten = sim.State.SheepEaten;
  result.needed = sim.State.SheepNeeded;
  result.ticks = sim.Ticks;
  return result;
}

std::vector<std::uint32_t> TryClocks(std::uint32_t first, int tries) {
  std::vector<std::uint32_t> clocks;
  for (int i = 0; i < tries; ++i)
    clocks.push_back(static_cast<std::uint32_t>((first + kClockStride * static_cast<std::uint64_t>(i)) %
                                                platform::kMillisecondsPerDay));
  return clocks;
}

std::vector<SolveResult> SolveAll(const std::string& levelFile, const std::vector<std::uint32_t>& clocks,
                                  const SolveOptions& options) {
  if (clocks.empty()) return {};
  std::vector<SolveResult> results(clocks.size());
  std::vector<std::exception_ptr> errors(clocks.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < clocks.size(); i = next++) {
      try {
        results[i] = Solve(levelFile, clocks[i], options);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  // A watcher of the choices sees one game at a time.
  const std::size_t threads =
      options.onDecision ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, clocks.size());
  {
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
  }
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);
  return results;
}

}  // namespace solver

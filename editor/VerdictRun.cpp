/*
 * Plays every game of a verdict on several threads. The constructor fills games_ before the first
 * thread starts, and it never changes size afterwards; each thread takes the next index from next_
 * and writes to that game alone. Games may be called only once the threads are done.
 */
#include "editor/VerdictRun.h"

#include <algorithm>

#include "tools/solver/ViewPlayer.h"

namespace editor {

namespace {

// Thrown through the player from its move hook, which is where a game can stop.
struct Stopped {};

}  // namespace

VerdictRun::VerdictRun(std::string levelFile, int tries, unsigned threads) : levelFile_(std::move(levelFile)) {
  for (const bool view : {false, true})
    for (const std::uint32_t clock : solver::TryClocks(0, tries)) games_.push_back({view, clock});
  const unsigned cores = threads > 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
  // Never more threads than games: 8 cores and 6 games give 6. The inner max keeps the upper bound
  // from falling below 1 when there are no games.
  const auto count = std::clamp<std::size_t>(cores, 1, std::max<std::size_t>(1, games_.size()));
  // Set before any thread starts, as each counts it down when it ends.
  running_ = static_cast<int>(count);
  for (std::size_t t = 0; t < count; ++t) threads_.emplace_back([this] { Work(); });
}

VerdictRun::~VerdictRun() {
  // Cancelling first lets each player stop at its next decision instead of playing its game out.
  Cancel();
  for (std::jthread& t : threads_) t.join();
}

void VerdictRun::Work() {
  solver::SolveOptions options;
  options.onDecision = [this](const solver::Simulation&, const solver::Rollout&) {
    if (cancelled_) throw Stopped{};
  };
  for (std::size_t i = next_++; i < games_.size() && !cancelled_; i = next_++) {
    Game& game = games_[i];
    try {
      solver::SolveOptions mine = options;
      if (game.view) mine.maxTicks = kViewPlayerTicks;
      game.result = game.view ? solver::SolveInView(levelFile_, game.clock, mine)
                              : solver::Solve(levelFile_, game.clock, mine);
      ++done_;
    } catch (const Stopped&) {
      // Caught ahead of the general handler, so a cancelled game is neither counted as done nor
      // kept as an error.
      break;
    } catch (...) {
      // An exception leaving a thread would end the program, so it is kept for Games to rethrow to
      // its caller. The game still counts as done, so the progress can reach the total.
      game.error = std::current_exception();
      ++done_;
    }
  }
  --running_;
}

VerdictGames VerdictRun::Games() const {
  VerdictGames games;
  for (const Game& g : games_) {
    if (g.error) std::rethrow_exception(g.error);
    (g.view ? games.viewLimited : games.allSeeing).push_back(g.result);
  }
  return games;
}

}  // namespace editor

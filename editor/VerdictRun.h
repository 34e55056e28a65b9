// Both automatic players over a level, each from the same clocks, played on
// every core in the background while the window goes on. The run can be
// cancelled at any moment: each game stops at its next move.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "tools/solver/Solver.h"

namespace editor {

// The view-limited player gives up after 20 minutes of play, as the levels'
// figures count it.
inline constexpr int kViewPlayerTicks = 2400;
inline constexpr int kVerdictTries = 50;

struct VerdictGames {
  std::vector<solver::SolveResult> allSeeing;
  std::vector<solver::SolveResult> viewLimited;
};

class VerdictRun {
 public:
  // Starts at once. `levelFile` must stay as it is until the run is over.
  VerdictRun(std::string levelFile, int tries = kVerdictTries, unsigned threads = 0);
  // Cancels what is still playing and waits for it: a game at most a move.
  ~VerdictRun();
  VerdictRun(const VerdictRun&) = delete;
  VerdictRun& operator=(const VerdictRun&) = delete;

  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }
  int GamesDone() const { return done_; }
  int GamesTotal() const { return static_cast<int>(games_.size()); }
  // Every game played, or every thread stopped by the cancel.
  bool Over() const { return running_ == 0; }
  // Once over and not cancelled: the games, or the error that stopped one.
  VerdictGames Games() const;

 private:
  struct Game {
    bool view = false;
    std::uint32_t clock = 0;
    solver::SolveResult result{};
    std::exception_ptr error{};
  };
  void Work();

  std::string levelFile_;
  std::vector<Game> games_;
  std::atomic<bool> cancelled_{false};
  std::atomic<std::size_t> next_{0};
  std::atomic<int> done_{0};
  std::atomic<int> running_{0};
  std::vector<std::jthread> threads_;  // last, so that it goes first
};

}  // namespace editor

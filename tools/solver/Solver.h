// Plays a level to its end, or until it gives up, and keeps the moves.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/solver/Planner.h"
#include "tools/solver/Simulation.h"

namespace solver {

struct SolveOptions {
  int maxTicks = 4000;  // over half an hour of play
  PlannerOptions planner;
  // When every plan loses, no sheep has been in reach for `patience` ticks
  // or none has died for `stall` ticks, the player goes back a few ticks and makes another move there;
  // after `retreats` of those it plays the game out as it stands.
  int retreats = 60;
  int patience = 60;
  int stall = 300;  // ticks in a row with no sheep eaten by anyone that count as stuck
  // Told of each choice before its move is played: for watching the player think.
  std::function<void(const Simulation&, const Rollout&)> onDecision;
};

struct SolveResult {
  std::uint32_t clock = 0;
  bool over = false;  // false: still not over after maxTicks
  bool won = false;
  int eaten = 0;
  int needed = 0;
  int ticks = 0;
  int retreats = 0;             // how often the player went back to try another move
  int quotaTick = -1;           // the tick at which the sheep needed were eaten, -1 if never
  bool tableFull = false;       // the level ended because the sheep table was full
  std::vector<Action> actions;  // one a tick
};

SolveResult Solve(const std::string& levelFile, std::uint32_t clock, const SolveOptions& options = {});

// The clocks of `tries` tries, the first at `first`, spread over the day.
std::vector<std::uint32_t> TryClocks(std::uint32_t first, int tries);

// Solves at every clock, on as many threads as the machine has, or `threads`
// when it is above 0.
using SolveFunction = SolveResult (*)(const std::string&, std::uint32_t, const SolveOptions&);
std::vector<SolveResult> SolveAll(const std::string& levelFile, const std::vector<std::uint32_t>& clocks,
                                  const SolveOptions& options = {}, SolveFunction solve = Solve, int threads = 0);

}  // namespace solver

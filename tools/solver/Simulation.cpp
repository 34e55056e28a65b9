/*
 * Sets up a game at a given clock and plays it one tick at a time, with a watcher called after
 * each redraw.
 */
#include "tools/solver/Simulation.h"

namespace solver {

Simulation StartSimulation(const std::string& levelFile, std::uint32_t clock) {
  Simulation sim;
  sim.Clock.Set(clock);
  sim.Start(levelFile);
  return sim;
}

void Step(Simulation& sim, Action action) { Step(sim, action, ViewWatcher{}); }

void Step(Simulation& sim, Action action, const ViewWatcher& watch) {
  if (action != kWait) {
    sim.Press(action);
    if (watch) watch(sim.State);
  }
  sim.Tick();
  if (watch) watch(sim.State);
  ++sim.Ticks;
}

// The result is not checked against the grid, so a move from an edge cell can point outside it.
Cell Towards(Cell from, Action move) {
  switch (move) {
    case kUp: return {from.x, from.y - 1};
    case kDown: return {from.x, from.y + 1};
    case kLeft: return {from.x - 1, from.y};
    case kRight: return {from.x + 1, from.y};
    default: return from;
  }
}

}  // namespace solver

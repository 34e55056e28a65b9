#include "tools/solver/Simulation.h"

#include "platform/Random.h"
#include "rules/SilentEvents.h"

namespace solver {

namespace {

// Runs `play` on the simulation's state with its own clock and generator,
// and keeps what the clock and the generator became.
template <typename Play>
void WithGame(Simulation& sim, Play play) {
  platform::ManualClock clock(sim.Clock);
  platform::Generator random(clock);
  random.Seed(sim.Seed);
  // The player presses no Escape, so no event can change the state.
  rules::SilentEvents events;
  rules::Game game{sim.State, events, random};
  play(game, clock);
  sim.Clock = clock.MillisecondsSinceMidnight();
  sim.Seed = random.seed();
}

}  // namespace

Simulation StartSimulation(const std::string& levelFile, std::uint32_t clock) {
  Simulation sim;
  sim.Clock = clock % platform::kMillisecondsPerDay;
  sim.State.Running = 0;
  sim.State.TickMod2 = 0;
  sim.State.TickMod10 = 0;
  WithGame(sim, [&](rules::Game& game, platform::ManualClock&) { rules::StartLevel(game, levelFile); });
  sim.State.Running = 1;
  return sim;
}

void Step(Simulation& sim, Action action) { Step(sim, action, ViewWatcher{}); }

void Step(Simulation& sim, Action action, const ViewWatcher& watch) {
  WithGame(sim, [&](rules::Game& game, platform::ManualClock& clock) {
    if (action != kWait) {
      rules::Keypress(game, action);
      if (watch) watch(game.State);
    }
    clock.Advance(kTickMilliseconds);
    rules::Timer1Timer(game);
    if (watch) watch(game.State);
  });
  ++sim.Ticks;
}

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

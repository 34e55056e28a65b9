// A game that can be copied and played on at will. Every step is played
// exactly as `woolbix-tool run` plays its script, on the same headless game,
// so what the solver finds replays the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "rules/GameState.h"
#include "rules/HeadlessGame.h"

namespace solver {

// What the player does before a tick: press an arrow key, or nothing.
enum Action : std::uint16_t {
  kWait = 0,
  kLeft = rules::kVkLeft,
  kUp = rules::kVkUp,
  kRight = rules::kVkRight,
  kDown = rules::kVkDown,
};

inline constexpr Action kMoves[] = {kUp, kDown, kLeft, kRight};

struct Simulation : rules::HeadlessGame {
  int Ticks = 0;  // ticks played since the level start
};

// The level started at the clock, and play begun, as the run does it.
Simulation StartSimulation(const std::string& levelFile, std::uint32_t clock);

// One key press (unless waiting), then the clock moves on a tick and the tick runs.
void Step(Simulation& sim, Action action);

// The same, showing the state to `watch` whenever the game's view is redrawn:
// after the key press and after the tick.
using ViewWatcher = std::function<void(const rules::GameState&)>;
void Step(Simulation& sim, Action action, const ViewWatcher& watch);

inline bool LevelOver(const Simulation& sim) { return sim.Over(); }
inline bool LevelWon(const Simulation& sim) { return sim.Won(); }

// The cell a move aims at from (x, y).
struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(Cell, Cell) = default;
};
Cell Towards(Cell from, Action move);

}  // namespace solver

#include "tools/solver/Evaluation.h"

#include <algorithm>
#include <array>
#include <vector>

#include "tools/solver/PathFinder.h"

namespace solver {

namespace {

using rules::Grid;

constexpr double kWon = 1e12;
constexpr double kLost = -1e12;
constexpr double kDoomed = -1e10;
constexpr double kEaten = 1e6;
constexpr double kSafeSheep = 3e5;     // the player's for the taking
constexpr double kSheepAtRisk = 1e5;   // a snail may get there first
constexpr double kSheepOutOfReach = 2e4;
constexpr double kDeadSnail = 2e4;
constexpr double kPerStep = 100;
constexpr double kNoSheepInReach = 1e4;

// Cells of the whole array that some live snail can reach, walking only
// where a snail may step.
std::vector<bool> SnailReach(const rules::GameState& s) {
  std::vector<bool> seen(static_cast<std::size_t>(Grid::kSide * Grid::kSide), false);
  std::vector<Cell> todo;
  const auto index = [](Cell c) { return static_cast<std::size_t>((c.x - Grid::kLow) * Grid::kSide + (c.y - Grid::kLow)); };
  for (int i = 1; i <= s.SnailCount; ++i) {
    const rules::Creature& snail = s.SnailTable[i];
    if (snail.Alive != 1) continue;
    const Cell c{snail.X, snail.Y};
    if (!seen[index(c)]) {
      seen[index(c)] = true;
      todo.push_back(c);
    }
  }
  while (!todo.empty()) {
    const Cell c = todo.back();
    todo.pop_back();
    for (Action move : kMoves) {
      const Cell n = Towards(c, move);
      if (!Grid::InArray(n.x, n.y) || seen[index(n)]) continue;
      const std::uint8_t code = s.Grid(n.x, n.y);
      if (code != rules::Empty && code != rules::Sheep) continue;
      seen[index(n)] = true;
      todo.push_back(n);
    }
  }
  return seen;
}

bool AtRisk(const std::vector<bool>& reach, const rules::Creature& sheep) {
  return reach[static_cast<std::size_t>((sheep.X - Grid::kLow) * Grid::kSide + (sheep.Y - Grid::kLow))];
}

int DeadSnails(const rules::GameState& s) {
  int dead = 0;
  for (int i = 1; i <= s.SnailCount; ++i)
    if (s.SnailTable[i].Alive != 1) ++dead;
  return dead;
}

struct Supply {
  int safe = 0;
  int atRisk = 0;
  int outOfReach = 0;
  int nearest = kUnreachable;
};

Supply CountSupply(const rules::GameState& s) {
  const std::vector<bool> reach = SnailReach(s);
  const DistanceMap distances = AllDistances(s);
  Supply supply;
  for (int i = 1; i <= s.SheepCount; ++i) {
    const rules::Creature& sheep = s.SheepTable[i];
    if (sheep.Alive != 1) continue;
    const int d = distances.at({sheep.X, sheep.Y});
    if (d == kUnreachable) {
      ++supply.outOfReach;
      continue;
    }
    if (supply.nearest == kUnreachable || d < supply.nearest) supply.nearest = d;
    if (AtRisk(reach, sheep))
      ++supply.atRisk;
    else
      ++supply.safe;
  }
  return supply;
}

double NearestTerm(const Supply& supply) {
  return supply.nearest == kUnreachable ? -kNoSheepInReach : -kPerStep * supply.nearest;
}

}  // namespace

int LiveSheep(const rules::GameState& s) {
  int live = 0;
  for (int i = 1; i <= s.SheepCount; ++i)
    if (s.SheepTable[i].Alive == 1) ++live;
  return live;
}

bool GeneratorBreeds(const rules::GameState& s) {
  return s.GeneratorPresent == 1 && s.GeneratorX != 0 && s.GeneratorY != 0;
}

double Evaluate(const Simulation& sim) {
  const rules::GameState& s = sim.State;
  if (LevelOver(sim)) return LevelWon(sim) ? kWon - sim.Ticks : kLost + s.SheepEaten;
  const int need = s.SheepNeeded - s.SheepEaten;
  const Supply supply = CountSupply(s);
  const int live = supply.safe + supply.atRisk + supply.outOfReach;
  // Enough eaten: now the level must end, and it ends when no sheep is left.
  if (need <= 0) return kEaten * 1000 - kSafeSheep * live + NearestTerm(supply);
  if (live < need && !GeneratorBreeds(s)) return kDoomed + kEaten * s.SheepEaten;
  return kEaten * s.SheepEaten + kSafeSheep * std::min(supply.safe, need) +
         kSheepAtRisk * std::min(supply.atRisk, need) + kSheepOutOfReach * supply.outOfReach +
         kDeadSnail * DeadSnails(s) + NearestTerm(supply);
}

}  // namespace solver

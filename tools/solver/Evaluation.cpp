#include "tools/solver/Evaluation.h"

#include <algorithm>

#include "tools/solver/PathFinder.h"
#include "tools/solver/Shutdown.h"
#include "tools/solver/SnailReach.h"

namespace solver {

namespace {

constexpr double kWon = 1e12;
constexpr double kLost = -1e12;
constexpr double kDoomed = -1e10;
constexpr double kEaten = 1e6;
constexpr double kSafeSheep = 3e5;    // the player's for the taking
constexpr double kSheepAtRisk = 1e5;  // a snail may get there first
constexpr double kSheepOutOfReach = 2e4;
constexpr double kDeadSnail = 2e4;
constexpr double kPerStep = 100;
constexpr double kNoSheepInReach = 1e4;
constexpr double kShortOfSheep = 5e6;               // for each sheep needed that can no longer be had
constexpr double kStillBreeding = 20 * kSafeSheep;  // with enough eaten: the sheep it would go on breeding
// It breeds up to a sheep in ten ticks, so each step between the player and
// the way to shut it down costs about a tenth of a sheep: the shutdown draws
// the player even when it lies beyond the look-ahead, yet a sheep at hand
// is still eaten on the way.
constexpr double kPerShutdownStep = kSafeSheep / 10;
constexpr double kNoShutdownInReach = 60 * kPerShutdownStep;

// Snails move on, so a way they bar now is a way a little later.
constexpr PathCosts kPatientWays{1, 12, 2, 20};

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

// `distances`: how near a sheep is, the way the chase goes; whether it can
// be had at all is told also past snails that may move aside some day.
Supply CountSupply(const rules::GameState& s, const DistanceMap& distances) {
  const SnailSteps snails = StepsOfSnails(s);
  const DistanceMap patient = AllDistances(s, kPatientWays);
  Supply supply;
  for (int i = 1; i <= s.SheepCount; ++i) {
    const rules::Creature& sheep = s.SheepTable[i];
    if (sheep.Alive != 1) continue;
    if (patient.at({sheep.X, sheep.Y}) == kUnreachable) {
      ++supply.outOfReach;
      continue;
    }
    const int d = distances.at({sheep.X, sheep.Y});
    if (d != kUnreachable && (supply.nearest == kUnreachable || d < supply.nearest)) supply.nearest = d;
    if (snails.at({sheep.X, sheep.Y}) != SnailSteps::kNever)
      ++supply.atRisk;
    else
      ++supply.safe;
  }
  return supply;
}

double NearestTerm(const Supply& supply) {
  return supply.nearest == kUnreachable ? -kNoSheepInReach : -kPerStep * supply.nearest;
}

// With enough eaten, what a generator that still breeds costs.
double BreedingTerm(const rules::GameState& s, const DistanceMap& distances) {
  if (!GeneratorBreeds(s)) return 0;
  const int steps = StepsToShutdown(s, distances);
  return -kStillBreeding - (steps == kUnreachable ? kNoShutdownInReach : kPerShutdownStep * steps);
}

}  // namespace

int LiveSheep(const rules::GameState& s) {
  int live = 0;
  for (int i = 1; i <= s.SheepCount; ++i)
    if (s.SheepTable[i].Alive == 1) ++live;
  return live;
}

bool SheepInReach(const rules::GameState& s) {
  return FindRoute(s, [&s](Cell c) { return s.Grid(c.x, c.y) == rules::Sheep; }).found;
}

// It breeds onto empty cells round it only: frost or walls all round shut it down.
bool GeneratorBreeds(const rules::GameState& s) {
  if (s.GeneratorPresent != 1 || s.GeneratorX == 0 || s.GeneratorY == 0) return false;
  for (int x = s.GeneratorX - 1; x <= s.GeneratorX + 1; ++x)
    for (int y = s.GeneratorY - 1; y <= s.GeneratorY + 1; ++y)
      if (s.Grid(x, y) == rules::Empty) return true;
  return false;
}

double Evaluate(const Simulation& sim) {
  const rules::GameState& s = sim.State;
  if (LevelOver(sim)) return LevelWon(sim) ? kWon - sim.Ticks : kLost + s.SheepEaten;
  const int need = s.SheepNeeded - s.SheepEaten;
  const DistanceMap distances = AllDistances(s);
  const Supply supply = CountSupply(s, distances);
  const int live = supply.safe + supply.atRisk + supply.outOfReach;
  // Enough eaten: now the level must end, and it ends when no sheep is left.
  if (need <= 0)
    return kEaten * 1000 - kSafeSheep * live + BreedingTerm(s, distances) + NearestTerm(supply);
  if (live < need && !GeneratorBreeds(s)) return kDoomed + kEaten * s.SheepEaten;
  const int inReach = supply.safe + supply.atRisk;
  const double shortfall = GeneratorBreeds(s) ? 0 : kShortOfSheep * std::max(0, need - inReach);
  return kEaten * s.SheepEaten - shortfall + kSafeSheep * std::min(supply.safe, need) +
         kSheepAtRisk * std::min(supply.atRisk, need) + kSheepOutOfReach * supply.outOfReach +
         kDeadSnail * DeadSnails(s) + NearestTerm(supply);
}

}  // namespace solver

#include "tools/solver/Evaluation.h"

#include <algorithm>
#include <array>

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

// Cells of the level the player may stand on, marked.
class CellSet {
 public:
  void Add(Cell c) {
    if (c.x < 0 || c.y < 0 || c.x >= DistanceMap::kSide || c.y >= DistanceMap::kSide) return;
    bool& in = cells_[Index(c)];
    count_ += in ? 0 : 1;
    in = true;
  }
  bool Has(Cell c) const { return cells_[Index(c)]; }
  int Count() const { return count_; }

 private:
  static std::size_t Index(Cell c) { return static_cast<std::size_t>(c.x * DistanceMap::kSide + c.y); }
  std::array<bool, DistanceMap::kSide * DistanceMap::kSide> cells_{};
  int count_ = 0;
};

CellSet LiveSheepCells(const rules::GameState& s) {
  CellSet cells;
  for (int i = 1; i <= s.SheepCount; ++i)
    if (s.SheepTable[i].Alive == 1) cells.Add({s.SheepTable[i].X, s.SheepTable[i].Y});
  return cells;
}

// The cost of the cheapest way to any cell of `goals` (kUnreachable with
// none), for each set; the search stops once every set has one.
template <std::size_t N>
std::array<int, N> Cheapest(const rules::GameState& s, const std::array<const CellSet*, N>& goals, RouteCache* cache) {
  std::array<int, N> cost;
  cost.fill(kUnreachable);
  std::size_t left = 0;
  for (const CellSet* g : goals) left += g->Count() > 0 ? 1 : 0;
  if (left == 0) return cost;
  VisitByCost(
      s,
      [&](Cell c, int d) {
        for (std::size_t i = 0; i < N; ++i)
          if (cost[i] == kUnreachable && goals[i]->Has(c)) {
            cost[i] = d;
            --left;
          }
        return left > 0;
      },
      {}, cache);
  return cost;
}

// Which of `goals` the player can get to with `costs`; the search stops once all are reached.
CellSet Reached(const rules::GameState& s, const CellSet& goals, const PathCosts& costs, RouteCache* cache) {
  CellSet reached;
  if (goals.Count() == 0) return reached;
  VisitByCost(
      s,
      [&](Cell c, int) {
        if (goals.Has(c)) reached.Add(c);
        return reached.Count() < goals.Count();
      },
      costs, cache);
  return reached;
}

// `nearest`: how near the nearest sheep is, the way the chase goes; whether
// a sheep can be had at all is told also past snails that may move aside
// some day.
Supply CountSupply(const rules::GameState& s, const CellSet& sheep, int nearest, RouteCache* cache) {
  const CellSet patient = Reached(s, sheep, kPatientWays, cache);
  // Only the sheep the player can get to are told apart by the snails.
  std::vector<Cell> inReach;
  for (int i = 1; i <= s.SheepCount; ++i) {
    const rules::Creature& c = s.SheepTable[i];
    const Cell at{c.X, c.Y};
    if (c.Alive == 1 && at.x < DistanceMap::kSide && at.y < DistanceMap::kSide && patient.Has(at))
      inReach.push_back(at);
  }
  const SnailSteps snails = StepsOfSnails(s, SnailSteps::kNever - 1, &inReach);
  Supply supply;
  supply.nearest = nearest;
  for (int i = 1; i <= s.SheepCount; ++i) {
    const rules::Creature& c = s.SheepTable[i];
    if (c.Alive != 1) continue;
    const Cell at{c.X, c.Y};
    if (at.x >= DistanceMap::kSide || at.y >= DistanceMap::kSide || !patient.Has(at))
      ++supply.outOfReach;
    else if (snails.at(at) != SnailSteps::kNever)
      ++supply.atRisk;
    else
      ++supply.safe;
  }
  return supply;
}

double NearestTerm(int nearest) { return nearest == kUnreachable ? -kNoSheepInReach : -kPerStep * nearest; }

// With enough eaten, what a generator that still breeds costs, `steps` from the nearest way to shut it down.
double BreedingTerm(int steps) {
  return -kStillBreeding - (steps == kUnreachable ? kNoShutdownInReach : kPerShutdownStep * steps);
}

CellSet ShutdownStands(const rules::GameState& s) {
  CellSet stands;
  for (const Shutdown& way : Shutdowns(s)) stands.Add(way.stand);
  return stands;
}

}  // namespace

int LiveSheep(const rules::GameState& s) {
  int live = 0;
  for (int i = 1; i <= s.SheepCount; ++i)
    if (s.SheepTable[i].Alive == 1) ++live;
  return live;
}

bool SheepInReach(const rules::GameState& s) { return FindRoute(s, rules::Sheep).found; }

// It breeds onto empty cells round it only: frost or walls all round shut it down.
bool GeneratorBreeds(const rules::GameState& s) {
  if (s.GeneratorPresent != 1 || s.GeneratorX == 0 || s.GeneratorY == 0) return false;
  for (int x = s.GeneratorX - 1; x <= s.GeneratorX + 1; ++x)
    for (int y = s.GeneratorY - 1; y <= s.GeneratorY + 1; ++y)
      if (s.Grid(x, y) == rules::Empty) return true;
  return false;
}

double Evaluate(const Simulation& sim, RouteCache* cache) {
  const rules::GameState& s = sim.State;
  if (LevelOver(sim)) return LevelWon(sim) ? kWon - sim.Ticks : kLost + s.SheepEaten;
  const int need = s.SheepNeeded - s.SheepEaten;
  const CellSet sheep = LiveSheepCells(s);
  // Enough eaten: now the level must end, and it ends when no sheep is left.
  if (need <= 0) {
    const bool breeds = GeneratorBreeds(s);
    const CellSet stands = breeds ? ShutdownStands(s) : CellSet{};
    const auto [nearest, steps] = Cheapest<2>(s, {&sheep, &stands}, cache);
    return kEaten * 1000 - kSafeSheep * LiveSheep(s) + (breeds ? BreedingTerm(steps) : 0) + NearestTerm(nearest);
  }
  const Supply supply = CountSupply(s, sheep, Cheapest<1>(s, {&sheep}, cache)[0], cache);
  const int live = supply.safe + supply.atRisk + supply.outOfReach;
  if (live < need && !GeneratorBreeds(s)) return kDoomed + kEaten * s.SheepEaten;
  const int inReach = supply.safe + supply.atRisk;
  const double shortfall = GeneratorBreeds(s) ? 0 : kShortOfSheep * std::max(0, need - inReach);
  return kEaten * s.SheepEaten - shortfall + kSafeSheep * std::min(supply.safe, need) +
         kSheepAtRisk * std::min(supply.atRisk, need) + kSheepOutOfReach * supply.outOfReach +
         kDeadSnail * DeadSnails(s) + NearestTerm(supply.nearest);
}

}  // namespace solver

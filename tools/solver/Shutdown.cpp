#include "tools/solver/Shutdown.h"

#include <algorithm>
#include <optional>

#include "tools/solver/Candidates.h"

namespace solver {

namespace {

// A freezer tile frosts x-4..x+4 and y-3..y+3 round itself.
constexpr int kFrostReachX = 4;
constexpr int kFrostReachY = 3;

std::vector<Cell> OpenNeighbours(const rules::GameState& s) {
  std::vector<Cell> open;
  for (int x = s.GeneratorX - 1; x <= s.GeneratorX + 1; ++x)
    for (int y = s.GeneratorY - 1; y <= s.GeneratorY + 1; ++y) {
      const std::uint8_t code = s.Grid(x, y);
      // A sheep there moves on some day and leaves the cell open.
      if (code == rules::Empty || code == rules::Sheep) open.push_back({x, y});
    }
  return open;
}

void AddSeals(const rules::GameState& s, Cell open, int reach, std::vector<Shutdown>& found) {
  for (Action push : kMoves)
    if (std::optional<Plan> plan = PushInto(s, open, push, reach)) found.push_back({plan->cell, std::move(*plan)});
}

// Only a freezer near enough frosts all eight cells round the generator, so
// only those cells are looked at: this runs for every position weighed.
void AddFreezers(const rules::GameState& s, std::vector<Shutdown>& found) {
  const int reachX = kFrostReachX - 1;
  const int reachY = kFrostReachY - 1;
  for (int x = std::max(0, s.GeneratorX - reachX); x <= std::min(DistanceMap::kSide - 1, s.GeneratorX + reachX); ++x)
    for (int y = std::max(0, s.GeneratorY - reachY); y <= std::min(DistanceMap::kSide - 1, s.GeneratorY + reachY); ++y)
      if (s.Grid(x, y) == rules::FreezerTile) found.push_back({{x, y}, GoToPlan({x, y})});
}

}  // namespace

std::vector<Shutdown> Shutdowns(const rules::GameState& s, int reach) {
  std::vector<Shutdown> found;
  if (s.GeneratorPresent != 1 || s.GeneratorX == 0 || s.GeneratorY == 0) return found;
  const std::vector<Cell> open = OpenNeighbours(s);
  // A push closes one cell: it stops the generator only when one is open.
  if (open.size() == 1) AddSeals(s, open.front(), reach, found);
  AddFreezers(s, found);
  return found;
}

}  // namespace solver

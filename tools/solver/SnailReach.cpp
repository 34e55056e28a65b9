/*
 * Floods outward from all live snails at once, so each cell gets the distance to its nearest
 * snail. Cells start at kNever and get a number when they are queued, so the step map also serves
 * as the visited set. The flood ends when the queue runs dry, the step limit is passed or the last
 * wanted cell is reached.
 */
#include "tools/solver/SnailReach.h"

namespace solver {

SnailSteps StepsOfSnails(const rules::GameState& s, int most, const std::vector<Cell>* wanted) {
  constexpr int kSide = rules::Grid::kSide;
  constexpr std::size_t kCells = static_cast<std::size_t>(kSide) * kSide;
  SnailSteps map;
  map.steps.fill(SnailSteps::kNever);
  std::array<bool, kCells> isWanted{};
  int left = 0;
  if (wanted != nullptr) {
    for (const Cell c : *wanted)
      if (rules::Grid::InArray(c.x, c.y) && !isWanted[SnailSteps::Index(c)]) {
        isWanted[SnailSteps::Index(c)] = true;
        ++left;
      }
    if (left == 0) return map;
  }
  // Breadth first, so each cell is reached first by its fewest steps,
  // whichever way round the neighbours are taken.
  std::array<std::uint16_t, kCells> queue;
  std::size_t head = 0;
  std::size_t tail = 0;
  const auto reach = [&](std::size_t at, int steps) {
    map.steps[at] = static_cast<std::int16_t>(steps);
    queue[tail++] = static_cast<std::uint16_t>(at);
    // Without a wanted list no cell is marked, so this never stops the search early.
    return isWanted[at] && --left == 0;
  };
  for (int i = 1; i <= s.SnailCount; ++i) {
    const rules::Creature& snail = s.SnailTable[i];
    const Cell c{snail.X, snail.Y};
    if (snail.Alive != 1 || !rules::Grid::InArray(c.x, c.y) || map.at(c) != SnailSteps::kNever) continue;
    if (reach(SnailSteps::Index(c), 0)) return map;
  }
  const std::uint8_t* cells = s.Grid.cells.data();
  while (head < tail) {
    const std::size_t at = queue[head++];
    const int steps = map.steps[at] + 1;
    // The queue is in order of steps, so everything behind this cell is at least as far.
    if (steps > most) break;
    const std::size_t x = at / kSide;
    const std::size_t y = at % kSide;
    // At an edge the cell stands in for its missing neighbour, and is skipped as already reached.
    for (const std::size_t to :
         {x > 0 ? at - kSide : at, x + 1 < kSide ? at + kSide : at, y > 0 ? at - 1 : at, y + 1 < kSide ? at + 1 : at}) {
      if (map.steps[to] != SnailSteps::kNever) continue;
      if (cells[to] != rules::Empty && cells[to] != rules::Sheep) continue;
      if (reach(to, steps)) return map;
    }
  }
  return map;
}

}  // namespace solver

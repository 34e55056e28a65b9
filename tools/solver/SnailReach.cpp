/*
 * Spreads out breadth-first from all live snails at once, one ring of cells per step, so the first
 * number a cell gets is its distance from the nearest snail and is not overwritten.
 */
#include "tools/solver/SnailReach.h"

#include <vector>

namespace solver {

SnailSteps StepsOfSnails(const rules::GameState& s, int most) {
  SnailSteps map;
  map.steps.fill(SnailSteps::kNever);
  std::vector<Cell> frontier;
  for (int i = 1; i <= s.SnailCount; ++i) {
    const rules::Creature& snail = s.SnailTable[i];
    if (snail.Alive != 1) continue;
    const Cell c{snail.X, snail.Y};
    // Snails sharing a cell put it in the frontier only once.
    if (map.at(c) == SnailSteps::kNever) {
      map.steps[SnailSteps::Index(c)] = 0;
      frontier.push_back(c);
    }
  }
  std::vector<Cell> next;
  for (std::int16_t d = 1; !frontier.empty() && d <= most; ++d) {
    next.clear();
    for (Cell c : frontier) {
      for (Action move : kMoves) {
        const Cell n = Towards(c, move);
        if (!rules::Grid::InArray(n.x, n.y) || map.at(n) != SnailSteps::kNever) continue;
        const std::uint8_t code = s.Grid(n.x, n.y);
        // Cells holding anything else stay kNever and also stop the spread behind them.
        if (code != rules::Empty && code != rules::Sheep) continue;
        map.steps[SnailSteps::Index(n)] = d;
        next.push_back(n);
      }
    }
    frontier.swap(next);
  }
  return map;
}

}  // namespace solver

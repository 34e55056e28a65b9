// How many steps the nearest live snail needs to each cell, walking only
// where a snail may step (empty cells and sheep). Snails do not search for
// a way, so this is the threat at its worst: a sheep out of every snail's
// reach is safe, one a few steps from a snail is in danger.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/GameState.h"
#include "tools/solver/Simulation.h"

namespace solver {

struct SnailSteps {
  static constexpr int kNever = INT16_MAX;
  std::array<std::int16_t, rules::Grid::kSide * rules::Grid::kSide> steps{};
  int at(Cell c) const {
    if (!rules::Grid::InArray(c.x, c.y)) return kNever;
    return steps[Index(c)];
  }
  static std::size_t Index(Cell c) {
    return static_cast<std::size_t>((c.x - rules::Grid::kLow) * rules::Grid::kSide + (c.y - rules::Grid::kLow));
  }
};

// Cells further than `most` steps from every snail count as never reached.
// With `wanted`, the count stops once every wanted cell is reached, and
// only the wanted cells are told for sure.
SnailSteps StepsOfSnails(const rules::GameState& state, int most = SnailSteps::kNever - 1,
                         const std::vector<Cell>* wanted = nullptr);

}  // namespace solver

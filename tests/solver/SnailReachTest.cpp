// The snails' steps are counted over empty cells and sheep only, nearest
// snail first; asked for some cells, the count may stop early but must
// tell those cells as the whole count does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/solver/Pictures.h"
#include "tests/support/LevelBuilder.h"
#include "tools/solver/SnailReach.h"

namespace {

using solver_testing::Picture;

TEST(SnailReach, CountsStepsRoundWallsAndThroughSheep) {
  testing_support::TempDir dir;
  const std::string level = dir / "level.lvl";
  // Snails at (1,1) and (7,3); the player at (4,3); a sheep at (3,1) on the way.
  Picture(1, {"#########", "#S.s.#..#", "#.##.#..#", "#..#@..S#", "#########"}).WriteTo(level);
  const rules::GameState& s = solver::StartSimulation(level, 0).State;
  const solver::SnailSteps all = solver::StepsOfSnails(s);
  struct Expected {
    solver::Cell cell;
    int steps;
  };
  const std::vector<Expected> table = {
      {{1, 1}, 0},
      {{3, 1}, 2},
      {{4, 2}, 4},
      {{2, 3}, 3},
      {{6, 1}, 3},
      {{5, 3}, 2},
      {{4, 3}, solver::SnailSteps::kNever},  // the player's cell is no way for a snail
      {{4, 0}, solver::SnailSteps::kNever},  // a wall
  };
  for (const Expected& e : table) EXPECT_EQ(all.at(e.cell), e.steps) << e.cell.x << "," << e.cell.y;
  EXPECT_EQ(solver::StepsOfSnails(s, 2).at({4, 2}), solver::SnailSteps::kNever) << "beyond the most steps asked";
  EXPECT_EQ(solver::StepsOfSnails(s, 2).at({3, 1}), 2);
  for (const Expected& e : table) {
    const std::vector<solver::Cell> wanted = {e.cell, {2, 3}};
    const solver::SnailSteps some = solver::StepsOfSnails(s, solver::SnailSteps::kNever - 1, &wanted);
    EXPECT_EQ(some.at(e.cell), e.steps) << e.cell.x << "," << e.cell.y;
    EXPECT_EQ(some.at({2, 3}), 3);
  }
}

}  // namespace

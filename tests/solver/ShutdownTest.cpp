// The ways of shutting the generator down, and that with enough sheep eaten
// the planner takes one rather than eat on while it breeds.
#include <gtest/gtest.h>

#include "tests/solver/Pictures.h"
#include "tests/support/TestFiles.h"
#include "tools/solver/Planner.h"
#include "tools/solver/Shutdown.h"

namespace {

using solver_testing::Picture;

solver::Simulation Start(std::uint8_t needed, const std::vector<std::string>& rows) {
  testing_support::TempDir dir;
  const std::string level = dir / "level.lvl";
  Picture(needed, rows).WriteTo(level);
  return solver::StartSimulation(level, 0);
}

// The generator in a pocket whose one open cell faces south, a block two
// cells below that, a freezer out of the frost's reach of it, and the sheep
// further than the planner looks ahead.
const std::vector<std::string> kPocket = {
    "########################################", "#......................................#",
    "#....###...............................#", "#....#G#...............................#",
    "#....#.#...............................#", "#......................................#",
    "#.....B...............................s#", "#.....@................................#",
    "#.....................................s#", "#.F....................................#",
    "########################################"};

TEST(Shutdown, ABlockPushedIntoTheOneOpenCell) {
  const solver::Simulation sim = Start(2, kPocket);
  const std::vector<solver::Shutdown> ways = solver::Shutdowns(sim.State);
  ASSERT_EQ(ways.size(), 1u) << "the freezer lies too far to frost the pocket";
  EXPECT_EQ(ways[0].stand, (solver::Cell{6, 7}));
  EXPECT_EQ(ways[0].plan.kind, solver::PlanKind::Push);
  EXPECT_EQ(ways[0].plan.push, solver::kUp);
  EXPECT_EQ(ways[0].plan.count, 2);
}

TEST(Shutdown, NoPushWhereTwoCellsAreOpenButAFreezerInReach) {
  std::vector<std::string> rows = kPocket;
  rows[3][5] = '.';  // a second open cell, west of the generator
  rows[5][3] = 'F';  // three across and two down from it: its frost covers every cell round it
  const std::vector<solver::Shutdown> ways = solver::Shutdowns(Start(2, rows).State);
  ASSERT_EQ(ways.size(), 1u);
  EXPECT_EQ(ways[0].stand, (solver::Cell{3, 5}));
  EXPECT_EQ(ways[0].plan.kind, solver::PlanKind::GoTo);
}

TEST(Shutdown, WithEnoughEatenThePlayerShutsItRatherThanEat) {
  solver::Simulation sim = Start(2, kPocket);
  sim.State.SheepEaten = 2;
  const solver::Rollout best = solver::Decide(sim, {}, solver::PlannerOptions{});
  EXPECT_EQ(best.plan.kind, solver::PlanKind::Push) << solver::Describe(best.plan);
  ASSERT_FALSE(best.actions.empty());
  EXPECT_EQ(best.actions.front(), solver::kUp);
}

TEST(Shutdown, NotBeforeEnoughAreEaten) {
  const solver::Rollout best = solver::Decide(Start(4, kPocket), {}, solver::PlannerOptions{});
  EXPECT_NE(best.plan.kind, solver::PlanKind::Push) << solver::Describe(best.plan);
}

}  // namespace

// The searches for one cell or one code must find exactly the way the
// general goal test finds, cell for cell, since the players' games hang on
// the first move of each way; that includes cells no way leads to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/solver/Pictures.h"
#include "tests/support/LevelBuilder.h"
#include "tools/solver/PathFinder.h"

namespace {

using solver_testing::Picture;

void ExpectSame(const solver::Route& fast, const solver::Route& general, const std::string& where) {
  EXPECT_EQ(fast.found, general.found) << where;
  EXPECT_EQ(fast.first, general.first) << where;
  EXPECT_EQ(fast.cost, general.cost) << where;
  EXPECT_EQ(fast.goal, general.goal) << where;
}

struct Case {
  const char* name;
  std::vector<std::string> rows;
};

class PathFinderShortcuts : public testing::TestWithParam<Case> {};

TEST_P(PathFinderShortcuts, FindTheWayTheGeneralTestFinds) {
  testing_support::TempDir dir;
  const std::string level = dir / "level.lvl";
  Picture(1, GetParam().rows).WriteTo(level);
  const rules::GameState& s = solver::StartSimulation(level, 0).State;
  int found = 0;
  for (int x = -2; x < 52; ++x)
    for (int y = -2; y < 52; ++y) {
      const solver::Cell goal{x, y};
      const solver::Route fast = solver::FindRoute(s, goal);
      ExpectSame(fast, solver::FindRoute(s, [goal](solver::Cell c) { return c == goal; }),
                 std::to_string(x) + "," + std::to_string(y));
      found += fast.found ? 1 : 0;
    }
  EXPECT_GT(found, 3) << "the picture leaves ways to find";
  for (const std::uint8_t code : {rules::Sheep, rules::Key, rules::Door, rules::PushableBlock, rules::Wall})
    ExpectSame(solver::FindRoute(s, code),
               solver::FindRoute(s, [&s, code](solver::Cell c) { return s.Grid(c.x, c.y) == code; }),
               "code " + std::to_string(code));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PathFinderShortcuts,
    testing::Values(Case{"DoorsAndKeys", {"#########", "#@..D.s.#", "#.##D####", "#k#.....#", "#########"}},
                    Case{"BlocksAndSnails", {"########", "#@B.S.s#", "#..B...#", "#.#B#..#", "#s.....#"}},
                    Case{"ToTheLevelsEdge", {".@..s", "....."}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Sheep 2, 5 and 9 steps east of the player, and a key west of it.
TEST(PathFinderRoutes, PastTheCheapestLeaveOutWaysDearerThanAsked) {
  testing_support::TempDir dir;
  const std::string level = dir / "level.lvl";
  Picture(1, {"############", "#k@.s..s...s#", "############"}).WriteTo(level);
  const rules::GameState& s = solver::StartSimulation(level, 0).State;
  const auto costs = [&s](int dearest) {
    std::vector<int> found;
    for (const solver::Route& r : solver::FindRoutesElse(s, rules::Sheep, 4, 12, dearest, rules::Key).routes)
      found.push_back(r.cost);
    return found;
  };
  EXPECT_EQ(costs(100), (std::vector<int>{2, 5, 9}));
  EXPECT_EQ(costs(5), (std::vector<int>{2, 5}));
  EXPECT_EQ(costs(-1), (std::vector<int>{2})) << "the cheapest is found whatever it costs";
  const solver::RoutesElse none = solver::FindRoutesElse(s, rules::Snail, 4, 12, -1, rules::Key);
  EXPECT_TRUE(none.routes.empty());
  EXPECT_TRUE(none.other.found);
  EXPECT_EQ(none.other.first, solver::kLeft);
}

}  // namespace

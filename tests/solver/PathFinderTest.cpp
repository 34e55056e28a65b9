// The searches for one cell or one code must find exactly the way the
// general goal test finds, cell for cell, since the players' games hang on
// the first move of each way; that includes cells no way leads to. The
// same holds of searches answered out of a cache.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/solver/Pictures.h"
#include "tests/support/LevelBuilder.h"
#include "tools/solver/PathFinder.h"
#include "tools/solver/RouteCache.h"

namespace {

using solver_testing::Picture;

// Compares all four fields even when no way was found, so a failed search must also leave the same
// first move, cost and goal as the general one. EXPECT rather than ASSERT reports every field that
// differs, not just the first.
void ExpectSame(const solver::Route& fast, const solver::Route& general, const std::string& where) {
  EXPECT_EQ(fast.found, general.found) << where;
  EXPECT_EQ(fast.first, general.first) << where;
  EXPECT_EQ(fast.cost, general.cost) << where;
  EXPECT_EQ(fast.goal, general.goal) << where;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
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
  // Runs from two cells before the grid to one past its last cell, 50, so goals off the level are
  // asked for as well as walls and cells shut off from the player.
  for (int x = -2; x < 52; ++x)
    for (int y = -2; y < 52; ++y) {
      const solver::Cell goal{x, y};
      const solver::Route fast = solver::FindRoute(s, goal);
      ExpectSame(fast, solver::FindRoute(s, [goal](solver::Cell c) { return c == goal; }),
                 std::to_string(x) + "," + std::to_string(y));
      // Counts the ways found, because two searches that both fail everywhere would agree as well.
      found += fast.found ? 1 : 0;
    }
  EXPECT_GT(found, 3) << "the picture leaves ways to find";
  // Not every picture holds every code: the one at the level's edge has no key or door, for
  // instance, so this also compares searches for a code that is nowhere.
  for (const std::uint8_t code : {rules::Sheep, rules::Key, rules::Door, rules::PushableBlock, rules::Wall})
    ExpectSame(solver::FindRoute(s, code),
               solver::FindRoute(s, [&s, code](solver::Cell c) { return s.Grid(c.x, c.y) == code; }),
               "code " + std::to_string(code));
}

// The last picture has no wall above or to the left, so its ways run along row 0 and column 0,
// where a neighbour lies off the grid. The cells below and to the right of each picture are walls
// that Picture fills in.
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
  // The limit is inclusive: the sheep at cost 5 stays and the one at 9 goes.
  EXPECT_EQ(costs(5), (std::vector<int>{2, 5}));
  EXPECT_EQ(costs(-1), (std::vector<int>{2})) << "the cheapest is found whatever it costs";
  // No snail is drawn, so the list is empty, yet the key one step west is still reported at a
  // limit of -1: the limit does not apply to the other goal.
  const solver::RoutesElse none = solver::FindRoutesElse(s, rules::Snail, 4, 12, -1, rules::Key);
  EXPECT_TRUE(none.routes.empty());
  EXPECT_TRUE(none.other.found);
  EXPECT_EQ(none.other.first, solver::kLeft);
}

}  // namespace

namespace {

void ExpectSameRoutes(const solver::RoutesElse& kept, const solver::RoutesElse& fresh, const std::string& where) {
  // ASSERT keeps the loop from indexing past the shorter list. It leaves only this helper, so the
  // calling test goes on to its next check.
  ASSERT_EQ(kept.routes.size(), fresh.routes.size()) << where;
  for (std::size_t i = 0; i < kept.routes.size(); ++i) ExpectSame(kept.routes[i], fresh.routes[i], where);
  ExpectSame(kept.other, fresh.other, where + ", the other goal");
}

std::vector<std::pair<int, int>> FirstVisits(const rules::GameState& s, std::size_t most,
                                             const solver::PathCosts& costs, solver::RouteCache* cache) {
  std::vector<std::pair<int, int>> seen;
  solver::VisitByCost(
      s,
      [&](solver::Cell c, int cost) {
        // Packs the cell into one number, (3,2) as 302, and keeps the order of visits, so a cache
        // that gives the right costs in another order still fails.
        seen.emplace_back(c.x * 100 + c.y, cost);
        return seen.size() < most;
      },
      costs, cache);
  return seen;
}

// One cache kept over a level that changes a few cells at a time, under
// and round the player, beside blocks, with keys in hand or not: every
// answer must be the one a fresh search gives.
TEST(PathFinderCache, AnswersAsAFreshSearchWhateverChanged) {
  testing_support::TempDir dir;
  const std::string level = dir / "level.lvl";
  const std::vector<std::string> rows = {"###########", "#@..D.s..k#", "#.B.#..S..#", "#..s#B.#..#",
                                         "#k..D..B.s#", "#.S....#..#", "###########"};
  Picture(1, rows).WriteTo(level);
  rules::GameState s = solver::StartSimulation(level, 0).State;
  const int wide = static_cast<int>(rows[0].size());
  const int high = static_cast<int>(rows.size());
  const std::vector<solver::Cell> stands = {{1, 1}, {3, 2}, {6, 4}, {8, 3}};
  // Empty stands three times among nine codes, so a third of the changes open a cell and the level
  // does not silt up over the rounds.
  constexpr std::uint8_t kCodes[] = {rules::Empty, rules::Empty, rules::Empty, rules::Sheep,        rules::Snail,
                                     rules::Wall,  rules::Door,  rules::Key,   rules::PushableBlock};
  const solver::PathCosts patient{1, 12, 2, 20};
  // The fixed seed lets the round named in a failure be played again. An extra draw anywhere in
  // the loop shifts all that follow it.
  std::mt19937 random(7);
  const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Declared outside the loop and never told what changed: the cache has to notice from the state
  // alone that an earlier answer no longer holds.
  solver::RouteCache cache;
  for (int round = 0; round < 150; ++round) {
    const std::string where = "round " + std::to_string(round);
    // One to three changes, kept to columns 1 to 9 and rows 1 to 5 so that the outer wall stays
    // whole. One may land on the player's cell, which the lines below put right.
    for (int changes = 1 + below(3); changes > 0; --changes)
      s.Grid(1 + below(wide - 2), 1 + below(high - 2)) = kCodes[below(static_cast<int>(std::size(kCodes)))];
    const solver::Cell stand = stands[static_cast<std::size_t>(below(static_cast<int>(stands.size())))];
    // The old cell must be emptied before PlayerX and PlayerY change, or a second player would
    // stay on the grid. The new cell is written last, over whatever a change put there, and this
    // also works when the stand is the same as before.
    s.Grid(s.PlayerX, s.PlayerY) = rules::Empty;
    s.PlayerX = static_cast<std::uint8_t>(stand.x);
    s.PlayerY = static_cast<std::uint8_t>(stand.y);
    s.Grid(stand.x, stand.y) = rules::Player;
    s.KeysHeld = static_cast<std::uint8_t>(below(3));
    // Takes in a ring one cell wide round the picture: -1 is off the grid, while column 11 and row
    // 7 are filled walls.
    for (int x = -1; x <= wide; ++x)
      for (int y = -1; y <= high; ++y)
        ExpectSame(solver::FindRoute(s, {x, y}, {}, &cache), solver::FindRoute(s, {x, y}),
                   where + " to " + std::to_string(x) + "," + std::to_string(y));
    // The wide limit comes first, so an answer kept from it must not be handed out for -1, where
    // only the cheapest sheep may be listed.
    for (const int dearest : {20, -1})
      ExpectSameRoutes(solver::FindRoutesElse(s, rules::Sheep, 4, 12, dearest, rules::Key, {}, &cache),
                       solver::FindRoutesElse(s, rules::Sheep, 4, 12, dearest, rules::Key), where);
    // Both sets of costs share the one cache in the same state, so distances kept under one must
    // not answer for the other.
    for (const solver::PathCosts& costs : {solver::PathCosts{}, patient}) {
      EXPECT_EQ(solver::AllDistances(s, costs, &cache).cost, solver::AllDistances(s, costs).cost) << where;
      // Drawn once and used for both visits, so they stop at the same count, from 1 to 30 cells,
      // often with part of the level unvisited.
      const std::size_t most = 1 + static_cast<std::size_t>(below(30));
      EXPECT_EQ(FirstVisits(s, most, costs, &cache), FirstVisits(s, most, costs, nullptr)) << where;
    }
  }
}

}  // namespace

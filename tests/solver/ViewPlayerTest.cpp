// The automatic player that sees only the game's view: what it remembers,
// that it cannot act on what it has not seen, and that it finds and wins.
#include <gtest/gtest.h>

#include <string>

#include "tests/solver/Pictures.h"
#include "tests/support/LevelBuilder.h"
#include "tools/solver/Belief.h"
#include "tools/solver/Memory.h"
#include "tools/solver/ViewPlayer.h"

namespace {

using solver_testing::Picture;

std::string Corridor(int sheepX) {
  std::string row(51, '.');
  row[0] = row[50] = '#';
  row[25] = '@';
  row[static_cast<std::size_t>(sheepX)] = 's';
  return row;
}

TEST(ViewMemory, HoldsExactlyTheViewAroundThePlayer) {
  testing_support::TempDir dir;
  const std::string level = dir / "level.lvl";
  std::vector<std::string> rows(50, std::string(51, '.'));
  rows[20][20] = '@';
  rows[24][15] = 's';  // one column left of the view
  rows[20][26] = 's';  // one column right of it
  Picture(2, rows).WriteTo(level);
  const solver::Simulation sim = solver::StartSimulation(level, 0);
  solver::Memory memory;
  solver::Remember(memory, sim.State, 0);
  for (int x = 0; x < 51; ++x)
    for (int y = 0; y < 51; ++y)
      EXPECT_EQ(memory.SeenAt(x, y) == 0, x >= 16 && x <= 25 && y >= 16 && y <= 25) << x << ',' << y;

  const solver::Simulation belief = solver::Believe(memory, sim);
  EXPECT_EQ(belief.State.Grid(15, 24), rules::Empty) << "never seen";
  EXPECT_EQ(belief.State.Grid(26, 20), rules::Empty) << "never seen";
  int sheepInLevel = 0;
  for (int i = 1; i <= belief.State.SheepCount; ++i)
    if (belief.State.SheepTable[i].X <= 50 && belief.State.SheepTable[i].Y <= 50) ++sheepInLevel;
  EXPECT_EQ(sheepInLevel, 0);
}

// Two levels that differ only out of sight are played alike until the
// difference comes into view, and both are won.
TEST(ViewPlayer, ActsOnNothingItHasNotSeen) {
  testing_support::TempDir dir;
  const std::string west = dir / "west.lvl";
  const std::string east = dir / "east.lvl";
  Picture(1, {std::string(51, '#'), Corridor(2)}).WriteTo(west);
  Picture(1, {std::string(51, '#'), Corridor(48)}).WriteTo(east);
  const solver::SolveResult w = solver::SolveInView(west, 777);
  const solver::SolveResult e = solver::SolveInView(east, 777);
  ASSERT_TRUE(w.won);
  ASSERT_TRUE(e.won);
  EXPECT_EQ(w.quotaTick, w.ticks);
  // The sheep at x = 2 shows once the player is at x = 6; the one at x = 48 once it is at x = 43.
  std::size_t same = 0;
  while (same < w.actions.size() && same < e.actions.size() && w.actions[same] == e.actions[same]) ++same;
  EXPECT_GE(same, 17u);
  EXPECT_EQ(w.actions.size(), w.ticks + 0u);
}

}  // namespace

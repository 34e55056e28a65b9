// Every bundled level with a generator can shut it down for good: a block
// one push or a straight run of pushes from the one cell round it still
// open, and once there it can never be pushed out again. Without that, a
// level whose quota is met runs on until the sheep table fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/BundledLevels.h"
#include "tools/solver/Evaluation.h"
#include "tools/solver/Shutdown.h"

namespace {

// Where a pushed block could go, or a player stand to push it: nothing ever
// stands on a wall or the generator.
bool Solid(std::uint8_t code) { return code == rules::Wall || code == rules::SheepGenerator; }

TEST(BundledShutdowns, EveryGeneratorHasABlockThatShutsItForGood) {
  int generators = 0;
  for (const testing_support::BundledLevel& level : testing_support::BundledLevels(WOOLBIX_GAME_DIR, {})) {
    const std::string n = level.name;
    const solver::Simulation sim = solver::StartSimulation(level.file.string(), 0);
    // Also a generator held still at the start, by frost or a sheep in its
    // one open cell: it breeds once that is gone.
    if (sim.State.GeneratorPresent != 1) continue;
    ++generators;
    const std::vector<solver::Shutdown> ways = solver::Shutdowns(sim.State);
    const auto push = std::find_if(ways.begin(), ways.end(),
                                   [](const solver::Shutdown& w) { return w.plan.kind == solver::PlanKind::Push; });
    ASSERT_NE(push, ways.end()) << n << ": no block to push into the generator's one open cell";
    // The open cell is the one the pushes end in.
    solver::Cell open = push->stand;
    for (int i = 0; i <= push->plan.count; ++i) open = solver::Towards(open, push->plan.push);
    rules::GameState after = sim.State;
    after.Grid(open.x, open.y) = rules::PushableBlock;
    EXPECT_FALSE(solver::GeneratorBreeds(after)) << n;
    for (solver::Action way : solver::kMoves) {
      const solver::Cell beyond = solver::Towards(open, way);
      const solver::Cell behind{2 * open.x - beyond.x, 2 * open.y - beyond.y};
      EXPECT_TRUE(Solid(after.Grid(beyond.x, beyond.y)) || Solid(after.Grid(behind.x, behind.y)))
          << n << ": the block in " << open.x << "," << open.y << " can be pushed on by key " << way;
    }
  }
  EXPECT_GT(generators, 0);
}

}  // namespace

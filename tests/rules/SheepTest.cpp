/*
 * Steps sheep and generators on small levels where the outcome can be worked out. MoveSheep seeds
 * from the clock, so a test sets the clock to choose its draws; BreedSheep goes on from the
 * generator as it stands, so there the test seeds it. FindClock looks for a number that gives the
 * wanted draws, and a second generator from SeededAt repeats them to say what the rules must have
 * drawn.
 */
#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using SheepTest = RulesTest;

// Runs `steps` sheep steps, the clock moving on as the ticks would move it.
void Steps(Game& game, platform::ManualClock& clock, int steps) {
  for (int i = 0; i < steps; ++i) {
    // Each step seeds from the clock, so with the clock standing still every step would repeat the
    // same draws.
    clock.Advance(kTickMilliseconds);
    MoveSheep(game);
  }
}

TEST_F(SheepTest, EntersOnlyEmptyCells) {
  const std::uint8_t blockers[] = {Wall,  Door,  Key,         PushableBlock, SheepGenerator,
                                   Sheep, Snail, FreezerTile, Player,        FrozenTile};
  for (std::uint8_t code : blockers) {
    SCOPED_TRACE(static_cast<int>(code));
    LevelBuilder level;
    level.Box(8, 8, 12, 12).Box(9, 9, 11, 11, code).Set(10, 10, Sheep).Set(30, 30, Player);
    Play(level);
    // Records go column by column: (9,9), (9,10) and (9,11) are 1 to 3, (10,9) is 4 and (10,10) is
    // 5.
    const int sheep = code == Sheep ? 5 : 1;  // a ring of sheep: the middle one is record 5
    Steps(game, clock, 200);
    EXPECT_EQ(At(state.SheepTable[sheep]), std::pair(10, 10));
  }
}

TEST_F(SheepTest, NeverCrossTheBoundsFromInside) {
  struct BoundCase {
    int x, y;
    int openX, openY;  // the only free neighbour, beyond the bound
  };
  const BoundCase cases[] = {{10, 49, 10, 50}, {49, 10, 50, 10}, {10, 0, 10, -1}, {0, 10, -1, 10}};
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    LevelBuilder level;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int x = c.x + dx, y = c.y + dy;
        // Walls go only on cells 0 to 50, so an open cell at -1 stays as the game has it, Empty.
        // The middle cell is walled too, until the sheep set below replaces it.
        if (x >= 0 && x <= 50 && y >= 0 && y <= 50 && !(x == c.openX && y == c.openY)) level.Set(x, y, Wall);
      }
    level.Set(c.x, c.y, Sheep).Set(30, 30, Player);
    Play(level);
    Steps(game, clock, 200);
    EXPECT_EQ(At(state.SheepTable[1]), std::pair(c.x, c.y));
    EXPECT_EQ(state.Grid(c.openX, c.openY), Empty);
  }
}

TEST_F(SheepTest, ASheepLeavingColumn50NeverComesBack) {
  Play(LevelBuilder().Set(50, 20, Sheep).Set(10, 10, Player));
  bool left = false;
  for (int i = 0; i < 400; ++i) {
    Steps(game, clock, 1);
    const Creature& sheep = state.SheepTable[1];
    if (sheep.X < 50) left = true;
    if (left) {
      ASSERT_LT(sheep.X, 50);
    }
    ASSERT_EQ(state.Grid(sheep.X, sheep.Y), Sheep);
  }
  // Without this a sheep that never moved would pass the checks in the loop.
  EXPECT_TRUE(left);
}

TEST_F(SheepTest, ABlockedHeadingTriesLaterHeadingsInTheSameStep) {
  // Heading Up, blocked; it keeps its heading (draw 3 or 4), then draws Down and moves at once.
  const std::uint32_t ms = FindClock(
      [](platform::Generator& g) { return g.Random(5) >= 3 && g.Random(4) + 1 == Down; });
  Play(LevelBuilder().Set(10, 9, Wall).Set(10, 10, Sheep).Set(30, 30, Player));
  // Set after Play, which loads the level and its sheep afresh.
  state.SheepTable[1].Direction = Up;
  clock.Set(ms);
  MoveSheep(game);
  EXPECT_EQ(At(state.SheepTable[1]), std::pair(10, 11));
  EXPECT_EQ(state.Grid(10, 10), Empty);
  EXPECT_EQ(state.Grid(10, 11), Sheep);
}

TEST_F(SheepTest, ABlockedRightHeadingWaitsForTheNextStep) {
  for (std::uint32_t from : {0u, 5000u, 20000u}) {
    const std::uint32_t ms = FindClock([](platform::Generator& g) { return g.Random(5) >= 3; }, from);
    Play(LevelBuilder().Set(11, 10, Wall).Set(10, 10, Sheep).Set(30, 30, Player));
    state.SheepTable[1].Direction = Right;
    clock.Set(ms);
    MoveSheep(game);
    // The sheep stays put whatever heading it drew, even one that points to a free cell; a sheep
    // blocked going Up would have moved on at once.
    EXPECT_EQ(At(state.SheepTable[1]), std::pair(10, 10));
    // It drew once to keep its heading and once when blocked.
    platform::Generator expected = SeededAt(ms);
    expected.Random(5);
    EXPECT_EQ(state.SheepTable[1].Direction, expected.Random(4) + 1);
  }
}

TEST_F(SheepTest, DeadSheepNeitherMoveNorDraw) {
  Play(LevelBuilder().Set(10, 10, Sheep).Set(30, 30, Player));
  state.SheepTable[1].Alive = 0;
  clock.Set(4321);
  MoveSheep(game);
  EXPECT_EQ(random.seed(), 4321u);  // seeded, then not drawn from
  EXPECT_EQ(state.SheepTable[1].X, 10);
}

using BreedTest = RulesTest;

TEST_F(BreedTest, AGeneratorOnColumnOrRowZeroNeverDraws) {
  for (auto [x, y] : {std::pair(0, 10), std::pair(10, 0)}) {
    Play(LevelBuilder().Set(x, y, SheepGenerator));
    // BreedSheep leaves the seed at 77 only if it draws nothing, which is how a missing draw is
    // seen.
    random.Seed(77);
    BreedSheep(game);
    EXPECT_EQ(random.seed(), 77u);
    EXPECT_EQ(state.SheepCount, 0);
  }
}

TEST_F(BreedTest, MakesNineDrawsEvenWhenHemmedIn) {
  Play(LevelBuilder().Box(9, 9, 11, 11).Set(10, 10, SheepGenerator));
  random.Seed(77);
  BreedSheep(game);
  platform::Generator expected = SeededAt(77);
  // One draw for each cell of the 3 by 3 block, walls and the generator's own cell included.
  for (int i = 0; i < 9; ++i) expected.Random(3);
  EXPECT_EQ(random.seed(), expected.seed());
  EXPECT_EQ(state.SheepCount, 0);
}

TEST_F(BreedTest, TheFirstQualifyingCellInColumnOrderGetsTheOnlySheep) {
  // Draws for the cells in order (9,9), (9,10), ...: the second qualifies, and so does a later one.
  const std::uint32_t seed = FindClock([](platform::Generator& g) {
    const bool first = g.Random(3) == 1;
    const bool second = g.Random(3) == 1;
    g.Random(4);  // the new sheep's heading
    const bool third = g.Random(3) == 1;
    return !first && second && third;
  });
  // The sheep at (3,3) is record 1, so the one bred is record 2.
  Play(LevelBuilder().Set(10, 10, SheepGenerator).Set(3, 3, Sheep));
  random.Seed(seed);
  BreedSheep(game);
  ASSERT_EQ(state.SheepCount, 2);
  const Creature& bred = state.SheepTable[2];
  EXPECT_EQ(At(bred), std::pair(9, 10));
  EXPECT_EQ(bred.Alive, 1);
  EXPECT_EQ(state.Grid(9, 10), Sheep);
  platform::Generator expected = SeededAt(seed);
  expected.Random(3);
  expected.Random(3);
  EXPECT_EQ(bred.Direction, expected.Random(4) + 1);
  // Two cells are drawn for before this, so seven remain of the nine. With the heading that makes
  // ten draws, and the later cell that qualifies gets no sheep.
  for (int i = 0; i < 7; ++i) expected.Random(3);
  EXPECT_EQ(random.seed(), expected.seed());
}

TEST_F(BreedTest, AGeneratorOnColumn50BreedsIntoTheMargin) {
  LevelBuilder level;
  // Column 49 and the cells above and below the generator are walls, which leaves only column 51
  // free.
  level.Fill(49, 9, 49, 11, Wall).Set(50, 9, Wall).Set(50, 11, Wall).Set(50, 10, SheepGenerator);
  Play(level);
  // Tries seeds until one breeds; the row may be any of three, so it is read from the record
  // below.
  for (std::uint32_t seed = 0; state.SheepCount == 0; ++seed) {
    ASSERT_LT(seed, 1000u);
    random.Seed(seed);
    BreedSheep(game);
  }
  EXPECT_EQ(state.SheepTable[1].X, 51);
  EXPECT_EQ(state.Grid(51, state.SheepTable[1].Y), Sheep);
}

TEST_F(BreedTest, AFullTableDoesNotBreed) {
  LevelBuilder level;
  int placed = 0;
  // 51 rows to a column, so the 255 sheep fill columns 20 to 24 exactly and stay clear of the
  // generator at (5,5).
  for (int x = 20; x <= 50 && placed < 255; ++x)
    for (int y = 0; y <= 50 && placed < 255; ++y, ++placed) level.Set(x, y, Sheep);
  level.Set(5, 5, SheepGenerator);
  Play(level);
  for (std::uint32_t seed = 0; seed < 50; ++seed) {
    random.Seed(seed);
    BreedSheep(game);
  }
  EXPECT_EQ(state.SheepCount, 255);
  // The count alone would miss a sheep put on the grid without a record.
  for (int x = 4; x <= 6; ++x)
    for (int y = 4; y <= 6; ++y) EXPECT_NE(state.Grid(x, y), Sheep);
}

}  // namespace
}  // namespace rules_test

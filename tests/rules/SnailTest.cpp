/*
 * Checks how snails chase sheep: small levels are built, MoveSnails is called by hand, and the
 * tables, the grid and the recorded events are compared with the rules. Table records count from 1
 * and follow the cells of the level column by column, so a test can name the creature it placed.
 * NearestSheep, which finds the closest live sheep, is also run against a plain square-root search
 * on random tables, and AllSheepDead on tables filled by hand.
 */
#include <cmath>

#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using SnailTest = RulesTest;

struct ChaseCase {
  const char* name;
  std::vector<std::pair<int, int>> sheep;
  std::vector<std::pair<int, int>> walls;
  std::pair<int, int> expected;  // the snail starts on (10, 10)
};

// The snail first tries to close the column gap, and turns to the row when that step is blocked or
// the column already matches. For a sheep on (5, 12) it steps to (9, 10); with a wall there it
// goes to (10, 11). When the sheep is in its own row no vertical step helps, so a blocked snail
// waits instead of going round.
TEST_F(SnailTest, StepsTowardsTheNearestLiveSheepColumnsFirst) {
  // In the tie, (9, 13) and (13, 9) both lie at squared distance 10 from (10, 10); (9, 13) is the
  // lower record because column 9 comes before column 13.
  const ChaseCase cases[] = {
      {"across first", {{5, 12}}, {}, {9, 10}},
      {"right", {{15, 3}}, {}, {11, 10}},
      {"same column: up", {{10, 5}}, {}, {10, 9}},
      {"same column: down", {{10, 14}}, {}, {10, 11}},
      {"across blocked: vertical", {{5, 12}}, {{9, 10}}, {10, 11}},
      {"same row, blocked: stays", {{5, 10}}, {{9, 10}}, {10, 10}},
      {"both useful steps blocked", {{5, 12}}, {{9, 10}, {10, 11}}, {10, 10}},
      {"the nearer of two", {{2, 10}, {13, 11}}, {}, {11, 10}},
      // Equally near: the lower record (file order) wins, though the other lies on an earlier try.
      {"a tie goes to the lower record", {{9, 13}, {13, 9}}, {}, {9, 10}},
  };
  for (const ChaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelBuilder level;
    level.Set(10, 10, Snail).Set(40, 40, Player);
    for (auto [x, y] : c.sheep) level.Set(x, y, Sheep);
    for (auto [x, y] : c.walls) level.Set(x, y, Wall);
    Play(level);
    MoveSnails(game);
    EXPECT_EQ(At(state.SnailTable[1]), c.expected);
    EXPECT_EQ(state.Grid(c.expected.first, c.expected.second), Snail);
    // A snail that was blocked still occupies its starting cell, so that cell must be empty only
    // when a move is expected.
    if (c.expected != std::pair(10, 10)) {
      EXPECT_EQ(state.Grid(10, 10), Empty);
    }
    EXPECT_TRUE(Events().empty());
  }
}

TEST_F(SnailTest, EntersOnlyEmptyAndSheepCells) {
  // The sheep is in the snail's row, so the step left into (9, 10) is the one useful try and a
  // refusal shows as standing still. The grid check proves that the refused cell was not
  // overwritten.
  for (std::uint8_t code : {Wall, Door, Key, PushableBlock, SheepGenerator, FreezerTile, Player, FrozenTile}) {
    SCOPED_TRACE(static_cast<int>(code));
    Play(LevelBuilder().Set(9, 10, code).Set(10, 10, Snail).Set(3, 10, Sheep).Set(40, 40, Player));
    MoveSnails(game);
    EXPECT_EQ(At(state.SnailTable[1]), std::pair(10, 10));
    EXPECT_EQ(state.Grid(9, 10), code);
  }
}

TEST_F(SnailTest, EatsTheSheepItSteppedOn) {
  Play(LevelBuilder(1).Set(9, 10, Sheep).Set(10, 10, Snail).Set(30, 30, Sheep).Set(40, 40, Player));
  MoveSnails(game);
  EXPECT_EQ(Events(), std::vector<std::string>{"SheepEatenBySnail"});
  EXPECT_EQ(state.SheepTable[1].Alive, 0);
  // This counter is the player's score towards the quota, so a sheep lost to a snail must not
  // raise it.
  EXPECT_EQ(state.SheepEaten, 0);
  EXPECT_EQ(state.Grid(9, 10), Snail);
  // Next time the dead sheep is no target: it heads for the live one.
  MoveSnails(game);
  // The live sheep on (30, 30) lies to the right of (9, 10). Had the dead record still been the
  // target, it would be at distance zero and the snail would stay.
  EXPECT_EQ(At(state.SnailTable[1]), std::pair(10, 10));
}

// The first snail eats the one sheep, which leaves the second without a target within the same
// MoveSnails call.
TEST_F(SnailTest, EatingTheLastSheepStopsTheSnailsAfterIt) {
  Play(LevelBuilder().Set(9, 10, Sheep).Set(10, 10, Snail).Set(20, 20, Snail).Set(40, 40, Player));
  MoveSnails(game);
  EXPECT_EQ(At(state.SnailTable[2]), std::pair(20, 20));
  EXPECT_TRUE(AllSheepDead(state));
}

TEST_F(SnailTest, SnailsInALineMoveInTableOrder) {
  // The leader is first in the table: the follower takes the cell just left.
  Play(LevelBuilder().Set(2, 10, Sheep).Set(10, 10, Snail).Set(11, 10, Snail).Set(40, 40, Player));
  MoveSnails(game);
  EXPECT_EQ(At(state.SnailTable[1]), std::pair(9, 10));
  EXPECT_EQ(At(state.SnailTable[2]), std::pair(10, 10));
  // The follower is first in the table: it finds the cell still taken.
  Play(LevelBuilder().Set(20, 10, Sheep).Set(10, 10, Snail).Set(11, 10, Snail).Set(40, 40, Player));
  MoveSnails(game);
  EXPECT_EQ(At(state.SnailTable[1]), std::pair(10, 10));
  EXPECT_EQ(At(state.SnailTable[2]), std::pair(12, 10));
}

TEST_F(SnailTest, CrushedSnailsNeverMove) {
  Play(LevelBuilder().Set(10, 10, Snail).Set(3, 10, Sheep).Set(40, 40, Player));
  // The grid still shows a snail here; the flag in the table is what takes it out of play.
  state.SnailTable[1].Alive = 0;
  MoveSnails(game);
  EXPECT_EQ(At(state.SnailTable[1]), std::pair(10, 10));
}

TEST_F(SnailTest, NearestSheepComparesTrueDistances) {
  Play(LevelBuilder().Set(0, 0, Sheep).Set(3, 4, Sheep).Set(50, 50, Sheep).Set(40, 40, Player));
  EXPECT_EQ(NearestSheep(state, 0, 0), 1);
  // Record 1 on (0, 0) is at squared distance 18 from (3, 3) and record 2 on (3, 4) at 1. Once
  // record 2 is dead, record 1 is next, well ahead of (50, 50).
  EXPECT_EQ(NearestSheep(state, 3, 3), 2);
  EXPECT_EQ(NearestSheep(state, 51, 51), 3);
  state.SheepTable[2].Alive = 0;
  EXPECT_EQ(NearestSheep(state, 3, 3), 1);
}

// The distance as first written: a real square root, the first strictly nearer sheep winning.
int NearestByRoot(const GameState& s, int x, int y) {
  // Larger than any distance these tests can produce, so the first live sheep replaces it. With
  // none alive the result stays 0, which is no record.
  double best = 32767;
  int result = 0;
  for (int i = 1; i <= s.SheepCount; ++i) {
    const Creature& c = s.SheepTable[i];
    if (c.Alive != 1) continue;
    const double d = std::sqrt(double((y - c.Y) * (y - c.Y) + (x - c.X) * (x - c.X)));
    if (d < best) {
      best = d;
      result = i;
    }
  }
  return result;
}

TEST(NearestSheepTest, AgreesWithTheSquareRootOnCrowdedTables) {
  platform::ManualClock clock(0);
  platform::Generator draw(clock);
  // Odd rounds squeeze up to 255 sheep into 8 by 8 cells, which makes equal distances common and
  // so exercises the tie rule; even rounds spread them over 52 by 52.
  for (int round = 0; round < 300; ++round) {
    GameState s;
    s.SheepCount = static_cast<std::int16_t>(1 + draw.Random(255));
    for (int i = 1; i <= s.SheepCount; ++i)
      s.SheepTable[i] = {static_cast<std::uint8_t>(draw.Random(round % 2 ? 8 : 52)),
                         static_cast<std::uint8_t>(draw.Random(round % 2 ? 8 : 52)), 0,
                         static_cast<std::uint8_t>(draw.Random(4) != 0)};
    const int x = static_cast<int>(draw.Random(56));
    const int y = static_cast<int>(draw.Random(56));
    ASSERT_EQ(NearestSheep(s, x, y), NearestByRoot(s, x, y)) << round;
  }
}

// A table without records counts as all dead, and one live sheep within the count is enough to
// turn the answer.
TEST(AllSheepDeadTest, EmptyAndAllDeadTables) {
  GameState state;
  EXPECT_TRUE(AllSheepDead(state));
  state.SheepCount = 2;
  state.SheepTable[1].Alive = 0;
  state.SheepTable[2].Alive = 0;
  state.SheepTable[3].Alive = 1;  // beyond the count: never read
  EXPECT_TRUE(AllSheepDead(state));
  state.SheepTable[2].Alive = 1;
  EXPECT_FALSE(AllSheepDead(state));
}

}  // namespace
}  // namespace rules_test

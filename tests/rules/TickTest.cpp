/*
 * Plays small built levels through the headless game and checks what a tick does to the phase
 * counters, snails, generator, random seed and the end of a level. Start leaves a level waiting,
 * while Play sets it running. A test that needs a certain phase, clock reading or count of eaten
 * sheep writes it between Play and Tick. The seed serves as a probe, since it shows afterwards
 * whether a tick reseeded and how often it drew.
 */
#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using TickTest = RulesTest;

// A sheep that cannot move keeps the level going without drawing on the grid.
LevelBuilder PennedSheep() {
  LevelBuilder level;
  level.Box(39, 39, 41, 41).Set(40, 40, Sheep).Set(5, 5, Player);
  return level;
}

TEST_F(TickTest, DoesNothingWhileNotRunning) {
  Start(PennedSheep().Set(10, 10, Snail));
  // Values a running tick would change: the phases would go on to 0 and 5, and the seed 99 would
  // give way to one from the clock.
  state.TickMod2 = 1;
  state.TickMod10 = 4;
  random.Seed(99);
  const GameState before = state;
  headless.Tick();
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(state.TickMod2, 1);
  EXPECT_EQ(state.TickMod10, 4);
  EXPECT_EQ(state.SnailTable[1].X, before.SnailTable[1].X);
  EXPECT_EQ(random.seed(), 99u);
}

TEST_F(TickTest, SnailsMoveEverySecondTickAndThePhasesWrap) {
  Play(PennedSheep().Set(10, 40, Snail).Set(20, 39, Wall));
  std::vector<int> snailX;
  std::vector<int> phases;
  for (int i = 0; i < 12; ++i) {
    headless.Tick();
    snailX.push_back(state.SnailTable[1].X);
    // Packs both phases into one number, so 103 is 1 and 3; after the tenth tick both are back at
    // 0.
    phases.push_back(state.TickMod2 * 100 + state.TickMod10);
  }
  EXPECT_EQ(snailX, (std::vector<int>{11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16}));
  EXPECT_EQ(phases, (std::vector<int>{101, 2, 103, 4, 105, 6, 107, 8, 109, 0, 101, 2}));
}

TEST_F(TickTest, TheGeneratorRunsWhenTheTenthPhaseReachesFive) {
  // No sheep, so the only draws of the tick are the hemmed-in generator's nine.
  for (int phase = 0; phase <= 9; ++phase) {
    Play(LevelBuilder().Box(19, 19, 21, 21).Set(20, 20, SheepGenerator).Set(5, 5, Player));
    state.TickMod10 = static_cast<std::uint8_t>(phase);
    headless.Tick();
    platform::Generator nine = SeededAt(clock.MillisecondsSinceMidnight());
    for (int i = 0; i < 9; ++i) nine.Random(3);
    // The tick counts a phase of 4 up to 5 before testing it, so only that start adds nine draws
    // to the clock's seed.
    EXPECT_EQ(random.seed(), phase == 4 ? nine.seed() : clock.MillisecondsSinceMidnight()) << phase;
  }
}

TEST_F(TickTest, NoGeneratorNoBreeding) {
  Play(PennedSheep());
  state.GeneratorX = 20;
  state.GeneratorY = 20;  // left over from an earlier level
  // The next tick is thus the generator's phase; at another phase the count would stay 1 whatever
  // the stale cell did.
  state.TickMod10 = 4;
  headless.Tick();
  EXPECT_EQ(state.SheepCount, 1);
}

struct EndCase {
  const char* name;
  int needed;
  int eaten;
  std::vector<std::string> events;
};

TEST_F(TickTest, TheLevelEndsWhenNoSheepIsLeftAndIsWonOnEnoughEaten) {
  const EndCase cases[] = {
      {"eaten equals needed", 3, 3, {"ViewChanged", "LevelOver won"}},
      {"one short", 3, 2, {"ViewChanged", "LevelOver lost"}},
      {"none needed", 0, 0, {"ViewChanged", "LevelOver won"}},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Play(LevelBuilder(static_cast<std::uint8_t>(c.needed)).Set(5, 5, Player));
    state.SheepEaten = static_cast<std::uint8_t>(c.eaten);
    headless.Tick();
    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(state.Running, 0);
    headless.Tick();
    EXPECT_TRUE(Events().empty());
  }
}

TEST_F(TickTest, EatingTheLastSheepEndsTheLevelAtTheNextTick) {
  Play(LevelBuilder(1).Box(4, 4, 7, 6).Set(5, 5, Player).Set(6, 5, Sheep));
  Keypress(game, kVkRight);
  EXPECT_EQ(state.Running, 1);
  Keypress(game, kVkLeft);  // still free to move until the tick
  // Drops what the two keypresses recorded, leaving only the tick's events to compare.
  Events();
  headless.Tick();
  EXPECT_EQ(Events(), (std::vector<std::string>{"ViewChanged", "LevelOver won"}));
}

TEST_F(TickTest, AFullSheepTableEndsTheLevelAtOnce) {
  LevelBuilder level(0);
  int placed = 0;
  // Eleven sheep a column: 23 full columns and two cells of the next make 255, clear of the
  // player.
  for (int x = 0; x <= 50 && placed < 255; ++x)
    for (int y = 10; y <= 20 && placed < 255; ++y, ++placed) level.Set(x, y, Sheep);
  level.Set(30, 40, Player);
  Play(level);
  headless.Tick();
  EXPECT_FALSE(AllSheepDead(state));
  EXPECT_EQ(Events(), (std::vector<std::string>{"ViewChanged", "LevelOver won"}));
}

TEST_F(TickTest, TheSheepStepIsSeededFromTheClockEvenWithoutSheep) {
  Play(LevelBuilder().Set(5, 5, Player));
  // A tick moves the clock on 500 ms before seeding: 86,400,400 less a day of 86,400,000 is 400.
  clock.Set(86'399'900);
  random.Seed(5);
  headless.Tick();  // past midnight: the clock reads 400
  EXPECT_EQ(random.seed(), 400u);
}

}  // namespace
}  // namespace rules_test

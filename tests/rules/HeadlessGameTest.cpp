/*
 * Plays whole games without a window and compares them by where the sheep end up and what the
 * generator holds. Equal walks mean equal games, which is how copies are shown to be complete and
 * independent of their original. The last tests cover the events a game raises and a level that
 * fails to load.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/HeadlessGame.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/RecordedEvents.h"

namespace {

using rules::HeadlessGame;
using testing_support::LevelBuilder;

// Sheep that wander on the generator's draws and a snail that hunts them,
// so that two games stay alike only while their generators do.
LevelBuilder Meadow() {
  LevelBuilder level(3);
  level.Box(0, 0, 50, 50).Set(25, 25, rules::Player).Set(10, 10, rules::SheepGenerator).Set(30, 30, rules::Snail);
  for (int i = 0; i < 12; ++i) level.Set(5 + i * 3, 40, rules::Sheep);
  return level;
}

// Where every sheep stands after a fixed walk, and what the generator holds.
std::vector<int> Walk(HeadlessGame& game) {
  std::vector<int> seen;
  // Keys go in on every third tick, Left on even ones and Up on odd: Left at 0, Up at 3, Left at
  // 6.
  for (int tick = 0; tick < 40; ++tick) {
    if (tick % 3 == 0) game.Press(tick % 2 == 0 ? rules::kVkLeft : rules::kVkUp);
    game.Tick();
  }
  // Records count from 1, so the last one is SheepCount itself.
  for (int i = 1; i <= game.State.SheepCount; ++i)
    seen.insert(seen.end(), {game.State.SheepTable[i].X, game.State.SheepTable[i].Y});
  seen.push_back(static_cast<int>(game.Random.seed()));
  return seen;
}

std::vector<int> WalkFromStart(std::uint32_t clock) {
  HeadlessGame game(clock);
  game.Start(Meadow().data());
  return Walk(game);
}

TEST(HeadlessGameTest, ACopyPlaysOnItsOwnClockAndGeneratorAfterTheOriginalIsGone) {
  auto original = std::make_unique<HeadlessGame>(1000);
  HeadlessGame copied(*original);
  HeadlessGame assigned;
  assigned = *original;
  // Gone before either copy starts, so a copy that still leaned on it could not play properly.
  original.reset();

  copied.Clock.Set(5000);
  copied.Start(Meadow().data());
  assigned.Start(Meadow().data());
  EXPECT_EQ(Walk(copied), WalkFromStart(5000));
  EXPECT_EQ(Walk(assigned), WalkFromStart(1000));
  // Without this the comparisons above would prove little, as the clock might make no difference.
  EXPECT_NE(WalkFromStart(1000), WalkFromStart(5000));
}

TEST(HeadlessGameTest, ACopyMidGameGoesOnAsTheOriginalDoes) {
  HeadlessGame game(777);
  game.Start(Meadow().data());
  for (int i = 0; i < 15; ++i) game.Tick();
  HeadlessGame copy(game);
  // Each walk changes the game it is given, so anything the two still shared would set the second
  // walk off.
  EXPECT_EQ(Walk(copy), Walk(game));
}

TEST(HeadlessGameTest, StartsPlayAndTellsItsEventsWhatHappens) {
  HeadlessGame game(1000);
  testing_support::RecordedEvents events(&game.State);
  // Set before Start, so the one ViewChanged expected below is all that the start and the first
  // tick raise together.
  game.Events = &events;
  game.Start(Meadow().data());
  EXPECT_EQ(game.State.Running, 1);
  game.Tick();
  EXPECT_EQ(events.names, std::vector<std::string>{"ViewChanged"});
  game.Press(rules::kVkEscape);
  EXPECT_TRUE(game.Over());
  EXPECT_FALSE(game.Won());
}

TEST(HeadlessGameTest, ALevelThatCannotLoadLeavesPlayAsItWas) {
  HeadlessGame game(1000);
  game.Start(Meadow().data());
  LevelBuilder bad;
  bad.Set(3, 3, 11);
  EXPECT_THROW(game.Start(bad.data(), "bad.lvl"), rules::LevelFileError);
  // Start threw, yet the game begun before it is still running.
  EXPECT_EQ(game.State.Running, 1);
}

}  // namespace

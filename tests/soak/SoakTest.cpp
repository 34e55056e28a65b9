// Long play on the bundled levels: random keys between the ticks at a fixed
// clock, every invariant checked after every step. A level that ends, or
// that Escape leaves, is started again, as a player would.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TextFile.h"
#include "rules/GameState.h"
#include "rules/HeadlessGame.h"
#include "tests/support/Invariants.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/RecordedEvents.h"

namespace {

std::vector<std::string> BundledLevels() {
  const std::filesystem::path dir = WOOLBIX_GAME_DIR;
  std::vector<std::string> levels;
  if (!std::filesystem::exists(dir / "levels.lst")) return levels;
  platform::TextReader list((dir / "levels.lst").string());
  while (!list.Eof()) {
    const std::string name = list.ReadLine();
    if (!name.empty()) levels.push_back((dir / name).string());
  }
  return levels;
}

struct SoakFigures {
  long ticks = 0;
  long keys = 0;
  long starts = 0;
  long won = 0;
};

// The keys a player uses, and now and then another.
constexpr std::uint16_t kKeys[] = {rules::kVkUp, rules::kVkDown, rules::kVkLeft, rules::kVkRight};

SoakFigures Soak(const std::string& level, long ticks, std::uint32_t clockReading) {
  platform::ManualClock keyClock(clockReading);
  platform::Generator keys(keyClock);  // the player's own dice, apart from the game's
  keys.Seed(clockReading ^ 0x5eedu);
  rules::HeadlessGame game(clockReading);
  const rules::GameState& state = game.State;
  testing_support::RecordedEvents events(&game.State);
  game.Events = &events;
  SoakFigures figures;

  // Read once: every restart is the same level, without a file open a game.
  const std::string bytes = testing_support::ReadFile(level);
  const auto start = [&] {
    game.Start(testing_support::AsBytes(bytes), level);
    ++figures.starts;
  };
  start();
  while (figures.ticks < ticks) {
    const testing_support::Progress before = testing_support::ProgressOf(state);
    bool keyPressed = false;
    const std::uint32_t roll = keys.Random(1000);
    if (roll < 600) {
      game.Press(kKeys[roll % 4]);
      keyPressed = true;
      ++figures.keys;
    } else if (roll < 601) {
      game.Press(rules::kVkEscape);
      keyPressed = true;
    } else if (roll < 605) {
      game.Press(static_cast<std::uint16_t>(keys.Random(65536)));
      keyPressed = true;
    } else {
      game.Tick();
      ++figures.ticks;
    }
    const std::string broken = testing_support::CheckInvariants(state, before, keyPressed);
    if (!broken.empty()) {
      ADD_FAILURE() << level << " after " << figures.ticks << " ticks: " << broken;
      return figures;
    }
    if (state.Running == 0) {
      for (const std::string& e : events.names) figures.won += e == "LevelOver won";
      start();
    }
    events.names.clear();
  }
  return figures;
}

TEST(SoakTest, EveryBundledLevelHoldsItsInvariantsOverLongPlay) {
  const std::vector<std::string> levels = BundledLevels();
  if (levels.empty()) GTEST_SKIP() << "no bundled levels in " << WOOLBIX_GAME_DIR;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const SoakFigures f = Soak(levels[i], WOOLBIX_SOAK_TICKS, static_cast<std::uint32_t>(36'000'000 + 7919 * i));
    RecordProperty(std::filesystem::path(levels[i]).stem().string(),
                   std::to_string(f.ticks) + " ticks, " + std::to_string(f.keys) + " moves, " +
                       std::to_string(f.starts) + " starts, " + std::to_string(f.won) + " won");
    EXPECT_EQ(f.ticks, WOOLBIX_SOAK_TICKS) << levels[i];
  }
}

// The same harness on a crowded level built here, so the soak means
// something even before any level is bundled.
TEST(SoakTest, ACrowdedLevelHoldsItsInvariants) {
  testing_support::TempDir dir;
  testing_support::LevelBuilder level(20);
  level.Box(0, 0, 50, 50).Set(25, 25, rules::Player).Set(10, 10, rules::SheepGenerator);
  for (int i = 0; i < 120; ++i) level.Set(2 + (i * 7) % 46, 2 + (i * 13) % 46, rules::Sheep);
  for (int i = 0; i < 40; ++i) level.Set(3 + (i * 11) % 44, 4 + (i * 5) % 44, rules::Snail);
  for (int i = 0; i < 30; ++i) level.Set(5 + (i * 17) % 40, 6 + (i * 3) % 40, static_cast<std::uint8_t>(2 + i % 3 * 1));
  level.Set(30, 30, rules::FreezerTile).Set(20, 40, rules::PushableBlock).Set(40, 20, rules::PushableBlock);
  level.Set(25, 25, rules::Player);
  level.WriteTo(dir.path() / "crowded.lvl");
  const SoakFigures f = Soak(dir / "crowded.lvl", WOOLBIX_SOAK_TICKS / 10, 1234);
  EXPECT_EQ(f.ticks, WOOLBIX_SOAK_TICKS / 10);
}

}  // namespace

/*
 * Starts levels from files and from bytes in memory and checks the game state that results:
 * creature tables, counters, grid, player and generator. Refused levels are checked for their
 * exact message and for what the load had stored before it stopped. Levels come from a builder,
 * sometimes with bytes then damaged by hand, and files go into the fixture's temporary directory.
 */
#include <sys/stat.h>

#include <filesystem>

#include "platform/IoError.h"
#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using LevelTest = RulesTest;

TEST_F(LevelTest, ReadsTheCellsColumnByColumnAndNumbersCreaturesInFileOrder) {
  LevelBuilder level(7);
  // Set out of order on purpose. The column is the outer order, so (1, 7) becomes record 1, (3, 4)
  // record 2 and (50, 50) record 3, whatever the order of these calls.
  level.Set(3, 4, Sheep).Set(1, 7, Sheep).Set(50, 50, Sheep);
  level.Set(20, 2, Snail).Set(20, 1, Snail);
  level.Set(5, 5, Player).Set(6, 0, Player);                   // the later one in file order starts
  level.Set(9, 9, SheepGenerator).Set(30, 3, SheepGenerator);  // only the last breeds
  Start(level);

  EXPECT_EQ(state.SheepNeeded, 7);
  ASSERT_EQ(state.SheepCount, 3);
  EXPECT_EQ(At(state.SheepTable[1]), std::pair(1, 7));
  EXPECT_EQ(At(state.SheepTable[2]), std::pair(3, 4));
  EXPECT_EQ(At(state.SheepTable[3]), std::pair(50, 50));
  ASSERT_EQ(state.SnailCount, 2);
  EXPECT_EQ(state.SnailTable[1].Y, 1);
  EXPECT_EQ(state.SnailTable[2].Y, 2);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(state.SnailTable[i].Alive, 1);
  EXPECT_EQ(PlayerAt(state), std::pair(6, 0));
  EXPECT_EQ(state.Grid(5, 5), Player);  // the stale one stays
  // Packs both coordinates into one number: 30 * 100 + 3 is 3003.
  EXPECT_EQ(state.GeneratorX * 100 + state.GeneratorY, 3003);
  EXPECT_EQ(state.GeneratorPresent, 1);
  EXPECT_EQ(state.Grid(9, 9), SheepGenerator);

  // The headings come from the generator seeded with the clock at the load, in sheep order.
  platform::Generator expected = SeededAt(clock.MillisecondsSinceMidnight());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(state.SheepTable[i].Direction, expected.Random(4) + 1) << i;
    EXPECT_EQ(state.SheepTable[i].Alive, 1);
  }
  // Equal seeds at the end show that the load made no draws beyond one for each sheep.
  EXPECT_EQ(random.seed(), expected.seed());
}

TEST_F(LevelTest, StartClearsTheGridAndCountersButNotTheTickPhases) {
  LevelBuilder first;
  first.Set(30, 30, SheepGenerator).Set(2, 2, Sheep).Set(3, 3, Sheep).Set(4, 4, Player);
  Start(first);
  // These three cells lie outside the level's 0 to 50 but inside the grid's margin, which a new
  // level must clear too.
  state.Grid(-1, 10) = PushableBlock;
  state.Grid(51, 51) = Sheep;
  state.Grid(55, -5) = FrozenTile;
  state.KeysHeld = 3;
  state.SheepEaten = 2;
  state.TickMod2 = 1;
  state.TickMod10 = 7;

  LevelBuilder second(1);
  second.Set(10, 10, Sheep);
  Start(second, "second.lvl");

  // Walks the whole grid with its margin. The second level has no player cell, so the player's
  // start at (0, 1) is expected to be Empty: loading places the player without writing the cell.
  for (int x = Grid::kLow; x <= Grid::kHigh; ++x)
    for (int y = Grid::kLow; y <= Grid::kHigh; ++y)
      ASSERT_EQ(state.Grid(x, y), (x == 10 && y == 10) ? Sheep : Empty) << x << "," << y;
  EXPECT_EQ(PlayerAt(state), std::pair(0, 1));
  EXPECT_EQ(state.KeysHeld, 0);
  EXPECT_EQ(state.SheepEaten, 0);
  EXPECT_EQ(state.SheepCount, 1);
  EXPECT_EQ(state.GeneratorPresent, 0);
  EXPECT_EQ(state.GeneratorX, 30);  // kept, and unread while no generator is present
  EXPECT_EQ(state.TickMod2, 1);
  EXPECT_EQ(state.TickMod10, 7);
  EXPECT_EQ(state.Running, 0);
}

TEST_F(LevelTest, LoadsTheFullTablesAndIgnoresBytesPastTheLevel) {
  LevelBuilder level;
  int placed = 0;
  // 51 columns of 5 rows give exactly 255 sheep, the most a table takes; the snails fill rows 10
  // to 14 in the same way.
  for (int x = 0; x <= 50 && placed < 255; ++x)
    for (int y = 0; y <= 4 && placed < 255; ++y, ++placed) level.Set(x, y, Sheep);
  placed = 0;
  for (int x = 0; x <= 50 && placed < 255; ++x)
    for (int y = 10; y <= 14 && placed < 255; ++y, ++placed) level.Set(x, y, Snail);
  level.Set(40, 40, Player);
  // The appended bytes hold 11, which is no cell code, so reading any of them as a cell would
  // refuse the level.
  testing_support::WriteFile(dir.path() / "long.lvl", level.bytes() + std::string(100, '\x0b'));
  StartLevel(game, dir / "long.lvl");
  EXPECT_EQ(state.SheepCount, 255);
  EXPECT_EQ(state.SnailCount, 255);
}

// Gives back the error's text, or "loaded" when nothing was thrown, so an unexpected success shows
// up as a plain mismatch in the comparison.
template <typename Load>
std::string RefusalOf(Load load) {
  try {
    load();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "loaded";
}

// A {} in the message stands for the level's path, which is known only when the test runs. The
// sheep count is what remains in the state after the refusal.
struct FaultCase {
  const char* name;
  std::string bytes;  // empty with noFile: the file is not there
  bool noFile;
  std::string message;
  int sheepLoaded;
};

TEST_F(LevelTest, FaultyFilesAreRefusedWithTheirReason) {
  // A whole level has 2602 bytes: one for the sheep needed, then 51 * 51 cells.
  const std::string full = LevelBuilder(1).Set(0, 0, Sheep).bytes();
  std::string badCode = full;
  // Cell (x, y) sits at 1 + 51 * x + y, so this is cell (2, 3), at offset 106.
  badCode[1 + 51 * 2 + 3] = 11;
  std::string sheep256 = full;
  std::string snails256 = full;
  for (int i = 0; i < 256; ++i) {
    // The 256th sheep is cell number 255 counted from zero, and 255 = 5 * 51 + 0 gives (5, 0).
    sheep256[static_cast<std::size_t>(1 + i)] = Sheep;
    // Starts at offset 100, which is cell 99, so the 256th snail is cell 354 = 6 * 51 + 48, or (6,
    // 48). The sheep at (0, 0) stays, hence the one sheep expected.
    snails256[static_cast<std::size_t>(100 + i)] = Snail;
  }
  const FaultCase cases[] = {
      {"missing", "", true, "File not found", 0},
      {"empty", "", false, "Read beyond end of file", 0},
      {"header only", "\x01", false, "Read beyond end of file", 0},
      {"one byte short", full.substr(0, 2601), false, "Read beyond end of file", 1},
      {"code above 10", badCode, false, "Level file {}: cell (2, 3) holds 11, which is no cell code (0 to 10)", 1},
      {"256 sheep", sheep256, false, "Level file {}: more than 255 sheep (the 256th at (5, 0))", 255},
      {"a sheep under the absent player", LevelBuilder().Set(0, 1, Sheep).bytes(), false,
       "Level file {}: no player cell, and the player's start (0, 1) holds a sheep", 1},
      {"a snail under the absent player", LevelBuilder().Set(0, 1, Snail).bytes(), false,
       "Level file {}: no player cell, and the player's start (0, 1) holds a snail", 0},
      {"256 snails", snails256, false, "Level file {}: more than 255 snails (the 256th at (6, 48))", 1},
  };
  // From the file, then from its bytes: the same error, and the same state after it.
  for (const FaultCase& c : cases) {
    const std::string name = dir / (std::string(c.name) + ".lvl");
    if (!c.noFile) testing_support::WriteFile(name, c.bytes);
    std::string message = c.message;
    if (const auto at = message.find("{}"); at != std::string::npos) message.replace(at, 2, name);
    EXPECT_EQ(RefusalOf([&] { StartLevel(game, name); }), message) << c.name;
    EXPECT_EQ(state.SheepCount, c.sheepLoaded) << c.name;
    // A refused code must not reach the grid: the 11 is reported but not stored.
    for (int x = 0; x <= 50; ++x)
      for (int y = 0; y <= 50; ++y) ASSERT_LE(state.Grid(x, y), kHighestCellCode) << c.name;
    if (c.noFile) continue;

    // Copied because the load from bytes below works on the same state and overwrites it.
    const GameState fromFile = state;
    EXPECT_EQ(RefusalOf([&] { StartLevel(game, testing_support::AsBytes(c.bytes), name); }), message) << c.name;
    EXPECT_EQ(state.SheepCount, fromFile.SheepCount) << c.name;
    EXPECT_EQ(state.SnailCount, fromFile.SnailCount) << c.name;
    EXPECT_EQ(PlayerAt(state), PlayerAt(fromFile)) << c.name;
    for (int x = 0; x <= 50; ++x)
      for (int y = 0; y <= 50; ++y) ASSERT_EQ(state.Grid(x, y), fromFile.Grid(x, y)) << c.name;
  }
}

TEST_F(LevelTest, AShortLevelLeavesTheCellsReadSoFar) {
  // The first byte is the sheep needed and the other 2600 are walls, so only the last cell, (50,
  // 50), is missing.
  const std::string bytes(2601, '\x01');
  testing_support::WriteFile(dir / "short.lvl", bytes);
  EXPECT_THROW(StartLevel(game, dir / "short.lvl"), platform::IoError);
  EXPECT_EQ(state.Grid(50, 49), Wall);
  EXPECT_EQ(state.Grid(50, 50), Empty);

  // Blanked so that the wall found there later must come from the second load.
  state.Grid(50, 49) = Empty;
  try {
    StartLevel(game, testing_support::AsBytes(bytes), "short.lvl");
    ADD_FAILURE() << "loaded";
  } catch (const platform::IoError& e) {
    // Bytes that run out raise the same error as a short file, carrying the name that was passed
    // in.
    EXPECT_EQ(e.code(), platform::kReadBeyondEndOfFile);
    EXPECT_EQ(e.fileName(), "short.lvl");
  }
  EXPECT_EQ(state.Grid(50, 49), Wall);
  EXPECT_EQ(state.Grid(50, 50), Empty);
}

TEST_F(LevelTest, AnEmptyNameIsReportedClearly) {
  try {
    StartLevel(game, "");
    FAIL();
  } catch (const LevelFileError& e) {
    EXPECT_STREQ(e.what(), "There is no level to play: the level list names no level file");
  }
}

TEST_F(LevelTest, AReadOnlyLevelLoads) {
  LevelBuilder(2).Set(1, 1, Sheep).WriteTo(dir.path() / "ro.lvl");
  // With write permission gone, a load that opened the file for writing would be refused for an
  // ordinary user.
  ASSERT_EQ(::chmod((dir / "ro.lvl").c_str(), 0444), 0);
  StartLevel(game, dir / "ro.lvl");
  EXPECT_EQ(state.SheepCount, 1);
}

TEST_F(LevelTest, NamesWrittenForTheOldPlatformLoad) {
  std::filesystem::create_directories(dir.path() / "Levels");
  LevelBuilder(3).WriteTo(dir.path() / "Levels" / "One.LVL");
  // Differs from the real path in three ways: a backslash as separator, the case of the directory
  // and the case of the file name.
  StartLevel(game, dir / "LEVELS\\one.lvl");
  EXPECT_EQ(state.SheepNeeded, 3);
}

}  // namespace
}  // namespace rules_test

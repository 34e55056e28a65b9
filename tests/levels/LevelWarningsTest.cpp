/*
 * Checks the warnings that authoring::LevelWarnings derives from a level's starting state. Levels
 * are built in memory with LevelBuilder, loaded into a headless game, and the warnings found there
 * are compared by kind, text and cells. The cases cover sheep out of the player's reach, too few
 * sheep to win, and a first view that shows only the player. The last test runs the same check
 * over the level files in the game folder and fails for each warning it gets.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/HeadlessGame.h"
#include "tests/support/LevelBuilder.h"
#include "tools/authoring/LevelWarnings.h"

namespace {

using authoring::Cell;
using authoring::WarningKind;
using testing_support::LevelBuilder;

// Each call loads the level into a new game, so a builder can be changed and checked again without
// state left from the call before.
std::vector<authoring::LevelWarning> WarningsOf(const LevelBuilder& level) {
  rules::HeadlessGame game;
  game.Start(level.data());
  return authoring::LevelWarnings(game.State);
}

// A walled farm with the player at (10, 10) beside a wall, so that the first
// view is never empty unless a case clears it.
LevelBuilder Farm(std::uint8_t needed = 1) {
  LevelBuilder level(needed);
  level.Box(0, 0, 49, 49).Set(10, 10, rules::Player).Set(11, 10, rules::Wall);
  return level;
}

// A pen at (30..34, 30..34) round a sheep at (32, 32), its gate a door.
LevelBuilder& PennedSheep(LevelBuilder& level) {
  // Changes the caller's level in place and returns that same object, so it needs a named builder,
  // not a temporary; the case table then copies the result.
  level.Box(30, 30, 34, 34).Set(32, 30, rules::Door).Set(32, 32, rules::Sheep);
  return level;
}

TEST(LevelWarningsTest, SheepThatThePlayerCanNeverReachAreNamed) {
  struct Case {
    const char* what;
    LevelBuilder level;
    std::vector<Cell> unreachable;
  };
  LevelBuilder noKey = Farm();
  LevelBuilder oneKey = Farm();
  oneKey.Set(20, 20, rules::Key);
  LevelBuilder twoDoorsOneKey = Farm();
  // The second ring encloses the pen, its door at (32, 29) directly outside the pen's at (32, 30).
  // The one key opens only one of them, so the sheep stays out of reach.
  twoDoorsOneKey.Set(20, 20, rules::Key).Box(29, 29, 35, 35).Set(32, 29, rules::Door);
  LevelBuilder keyInsideItsOwnPen = Farm();
  keyInsideItsOwnPen.Set(33, 33, rules::Key);
  LevelBuilder walledIn = Farm();
  walledIn.Box(39, 39, 41, 41).Set(40, 40, rules::Sheep);
  LevelBuilder behindFrost = Farm();
  behindFrost.Box(39, 39, 43, 43).Set(41, 39, rules::FrozenTile).Set(41, 41, rules::Sheep);
  LevelBuilder walksOut = Farm();
  walksOut.Box(39, 39, 43, 43).Set(41, 39, rules::Empty).Set(41, 41, rules::Sheep).Set(42, 42, rules::Snail);
  LevelBuilder pastTheBound = Farm();
  // Column 50 lies just outside the farm's right wall on column 49.
  pastTheBound.Set(50, 30, rules::Sheep);
  // Copied before the gap is cut, so pastTheBound keeps its wall whole for its own case.
  LevelBuilder besideAGap = pastTheBound;
  besideAGap.Set(49, 20, rules::Empty);
  const Case cases[] = {
      {"a door and no key anywhere", PennedSheep(noKey), {{32, 32}}},
      {"a door and a key for it", PennedSheep(oneKey), {}},
      {"two doors and one key", PennedSheep(twoDoorsOneKey), {{32, 32}}},
      {"the only key behind the door it opens", PennedSheep(keyInsideItsOwnPen), {{32, 32}}},
      {"walls all round", walledIn, {{40, 40}}},
      {"frost in the gate, which the player walks over", behindFrost, {}},
      {"a gap the sheep can wander out of, past a snail", walksOut, {}},
      {"on column 50, where the player never stands", pastTheBound, {{50, 30}}},
      {"on column 50, free to wander in", besideAGap, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stays empty when no warning of this kind comes, so an empty expected list means no such
    // warning; other kinds are ignored here.
    std::vector<Cell> found;
    for (const authoring::LevelWarning& w : WarningsOf(c.level))
      if (w.kind == WarningKind::kUnreachableSheep) found = w.cells;
    EXPECT_EQ(found, c.unreachable);
  }
}

TEST(LevelWarningsTest, TheWarningsSayWhatIsWrongInPlainWords) {
  LevelBuilder noKey = Farm();
  const std::vector<authoring::LevelWarning> penned = WarningsOf(PennedSheep(noKey));
  ASSERT_EQ(penned.size(), 1u);
  EXPECT_EQ(penned[0].text,
            "1 sheep the player can never reach, past walls and doors with too few keys: (32, 32); the level ends only "
            "if the snails eat them");
  EXPECT_TRUE(authoring::MakesLevelUnplayable(penned[0].kind));

  LevelBuilder tooFew = Farm(3);
  // At (0, 5) the generator replaces a piece of the outer wall and does not count as one that
  // breeds. Moved inside to (5, 5) below, it does, and the warning goes although there is still
  // one sheep for the three needed.
  tooFew.Set(20, 20, rules::Sheep).Set(0, 5, rules::SheepGenerator);
  const std::vector<authoring::LevelWarning> few = WarningsOf(tooFew);
  ASSERT_EQ(few.size(), 1u);
  EXPECT_EQ(few[0].kind, WarningKind::kTooFewSheep);
  EXPECT_EQ(few[0].text, "3 sheep needed but only 1 in the level and no generator that breeds: it cannot be won");
  EXPECT_EQ(few[0].cells, (std::vector<Cell>{{20, 20}}));
  tooFew.Set(0, 5, rules::Empty).Set(5, 5, rules::SheepGenerator);
  EXPECT_TRUE(WarningsOf(tooFew).empty());
}

TEST(LevelWarningsTest, AFirstViewWithNothingButThePlayerIsTold) {
  LevelBuilder open(1);
  // The sheep meets the need of one but stands outside the first view, so the empty view is the
  // only warning.
  open.Set(25, 25, rules::Player).Set(40, 40, rules::Sheep);
  const std::vector<authoring::LevelWarning> warnings = WarningsOf(open);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].kind, WarningKind::kEmptyFirstView);
  EXPECT_EQ(warnings[0].text, "the first view, round the player at (25, 25), shows nothing but the player");
  // Columns and rows 21 to 30 make 10 by 10 cells, the player's own included.
  EXPECT_EQ(warnings[0].cells.size(), 100u);
  EXPECT_FALSE(authoring::MakesLevelUnplayable(warnings[0].kind));
  // The view reaches five cells to the right and below, four to the left and above.
  for (const Cell seen : {Cell{21, 21}, Cell{30, 30}}) {
    LevelBuilder marked = open;
    marked.Set(seen.x, seen.y, rules::Key);
    EXPECT_TRUE(WarningsOf(marked).empty()) << rules::CellText(seen.x, seen.y);
  }
  LevelBuilder outOfSight = open;
  outOfSight.Set(31, 25, rules::Key);
  EXPECT_EQ(WarningsOf(outOfSight).size(), 1u);
}

TEST(LevelWarningsTest, NoBundledLevelHasAWarning) {
  const std::filesystem::path dir = WOOLBIX_GAME_DIR;
  int checked = 0;
  for (int n = 1; n <= 16; ++n) {
    const std::filesystem::path file = dir / ("level" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".lvl");
    if (!std::filesystem::exists(file)) continue;
    rules::HeadlessGame game;
    game.Start(file.string());
    for (const authoring::LevelWarning& w : authoring::LevelWarnings(game.State))
      ADD_FAILURE() << file << ": " << w.text;
    ++checked;
  }
  // Without any level file the loop would have checked nothing, so the test is reported as
  // skipped, not passed.
  if (checked == 0) GTEST_SKIP() << "no bundled levels in " << dir;
}

}  // namespace

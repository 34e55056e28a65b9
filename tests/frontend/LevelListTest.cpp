/*
 * Checks the two ways a level number comes about. ReadLevelList numbers the lines of a list file
 * that name something on disk, and LookUpPassword turns a typed password into a level within that
 * count. The list tests work on files in a temporary current directory, while the password tests
 * set LevelCount by hand and need no files.
 */
#include "frontend/logic/LevelList.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/logic/FatalSetUpError.h"
#include "tests/support/GameFolder.h"

namespace frontend_test {

using testing_support::GameFolder;

namespace {

using frontend::GameLevels;

class LevelListTest : public ::testing::Test {
 protected:
  GameFolder folder;
  GameLevels levels;
  // The content is no real level: reading the list asks only whether the name exists, not whether
  // it loads.
  void Touch(const std::string& name) const { folder.WriteBytes(name, "level"); }
};

TEST_F(LevelListTest, AMissingListIsFatalAndNamedAsTheSetWroteIt) {
  for (const std::string name : {"levels.lst", "", "My Levels\\list.txt"}) {
    try {
      frontend::ReadLevelList(levels, name);
      FAIL() << "accepted " << name;
    } catch (const frontend::FatalSetUpError& error) {
      // The message repeats the name as given, backslash included, and not a form adapted to the
      // file system.
      EXPECT_EQ(std::string(error.what()), "Can't find " + name + ". Oh bugger.");
    }
  }
}

TEST_F(LevelListTest, NumbersOnlyTheLinesThatNameSomethingThatExists) {
  Touch("a.lvl");
  Touch("c.lvl");
  Touch("LEVEL D.LVL");
  std::filesystem::create_directory(folder.path() / "sub");
  Touch("sub/e.lvl");
  const std::string longName(40, 'l');
  Touch(longName);
  // Nine lines, seven of them numbered. Case and backslashes do not hinder the search, a directory
  // counts as existing, the 40-character name is not cut, and the repeated a.lvl gets a second
  // number.
  folder.WriteText("levels.lst",
                   {"a.lvl", "b.lvl", "", "c.lvl", "level d.lvl", "sub", "sub\\E.LVL", longName, "a.lvl"});
  frontend::ReadLevelList(levels, "levels.lst");
  ASSERT_EQ(levels.LevelCount, 7);
  // The missing b.lvl and the empty line get no number: c.lvl is level 2.
  const std::vector<std::string> expected = {"a.lvl", "c.lvl", "level d.lvl", "sub", "sub\\E.LVL", longName, "a.lvl"};
  // Levels count from 1 and the expected names from 0. The stored names keep the list's spelling:
  // "level d.lvl", though the file is LEVEL D.LVL.
  for (int k = 1; k <= levels.LevelCount; ++k)
    EXPECT_EQ(levels.LevelList[k], expected[static_cast<std::size_t>(k - 1)]);
}

TEST_F(LevelListTest, StopsAtAHundredLevelsAndTakesNoneFromAListOfNothing) {
  Touch("x.lvl");
  // One file named 150 times is enough, because repeats are numbered too; the last 50 lines are
  // left out.
  folder.WriteText("levels.lst", std::vector<std::string>(150, "x.lvl"));
  frontend::ReadLevelList(levels, "levels.lst");
  EXPECT_EQ(levels.LevelCount, 100);

  folder.WriteText("nothing.lst", {"", "missing.lvl", ""});
  // Reads into the same object, so the count must start afresh and not stay at 100.
  frontend::ReadLevelList(levels, "nothing.lst");
  EXPECT_EQ(levels.LevelCount, 0);
}

struct PasswordCase {
  const char* typed;
  int levelCount;
  int expected;
};

class LookUpPasswordTest : public ::testing::TestWithParam<PasswordCase> {};

// Only entries up to LevelCount can match. "piano" is entry 16: with 16 levels it gives 16, with
// 10 it is out of reach and gives 1.
TEST_P(LookUpPasswordTest, TheLastMatchingLevelWithinTheListWinsOrLevelOne) {
  const PasswordCase& c = GetParam();
  platform::ManualClock clock;
  platform::Generator random(clock);
  frontend::TextTables tables;
  frontend::FillTextTables(tables, random);
  GameLevels levels;
  levels.LevelCount = static_cast<std::int16_t>(c.levelCount);
  EXPECT_EQ(frontend::LookUpPassword(levels, tables, c.typed), c.expected);
  // The lookup also selects the level it returns, including level 1 when nothing matches.
  EXPECT_EQ(levels.CurrentLevel, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookUpPasswordTest,
    ::testing::Values(PasswordCase{"PASSWORD", 16, 1},                              // the box's own text
                      PasswordCase{"turnip", 16, 2},                                // case does not count
                      PasswordCase{"Paper Clip", 16, 8},                            // spaces do
                      PasswordCase{"TURNIP ", 16, 1},                               // and so does a trailing one
                      PasswordCase{"PIANO", 16, 16}, PasswordCase{"piano", 10, 1},  // beyond the list
                      PasswordCase{"turnip", 1, 1}, PasswordCase{"turnip", 0, 1},   // nothing is compared
                      PasswordCase{"t-shirts", 12, 12}, PasswordCase{"", 16, 1},    // empty matches level 1
                      PasswordCase{"", 17, 17},                                     // ... and every empty entry
                      PasswordCase{"", 100, 100}));

}  // namespace
}  // namespace frontend_test

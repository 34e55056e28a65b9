// What the author is told of a level while painting it: the loader's
// refusals and the warnings, each pointing at its cells.
#include <gtest/gtest.h>

#include "editor/LevelChecks.h"
#include "tests/support/LevelBuilder.h"

namespace editor_testing {

namespace {

using editor::Cell;
using testing_support::LevelBuilder;

editor::LevelDocument Level(const LevelBuilder& builder) {
  editor::LevelDocument level;
  level.bytes = builder.bytes();
  return level;
}

// Walls round the edge, the player at (5, 5), a sheep beside it.
LevelBuilder Farm(int needed = 1) {
  return LevelBuilder(static_cast<std::uint8_t>(needed))
      .Box(0, 0, 50, 50)
      .Set(5, 5, rules::Player)
      .Set(6, 5, rules::Sheep);
}

LevelBuilder WithSheep(int count) {
  LevelBuilder level = Farm(0);
  for (int i = 0; i < count; ++i) level.Set(10 + i / 40, 1 + i % 40, rules::Sheep);
  return level;
}

struct FindingCase {
  const char* what;
  LevelBuilder level;
  bool fault;
  const char* text;  // a part of the finding's text
  std::vector<Cell> cells;
};

TEST(FindingsTest, EachFindingSaysWhatIsWrongAndWhere) {
  const FindingCase cases[] = {
      {"a sheep behind a door with no key",
       Farm().Box(30, 30, 34, 34, rules::Wall).Set(32, 30, rules::Door).Set(32, 32, rules::Sheep),
       false,
       "never reach",
       {{32, 32}}},
      {"no player, and a sheep where the player starts",
       LevelBuilder(0).Set(0, 1, rules::Sheep),
       true,
       "no player cell",
       {{0, 1}}},
      {"256 sheep", WithSheep(255), true, "more than 255 sheep", {{16, 15}}},
      {"more sheep needed than there are", Farm(3), false, "3 sheep needed but only 1", {{6, 5}}},
  };
  for (const FindingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<editor::LevelFinding> findings = editor::CheckLevel(Level(c.level));
    ASSERT_EQ(findings.size(), 1u) << (findings.empty() ? "" : findings.back().text);
    EXPECT_EQ(findings[0].fault, c.fault);
    EXPECT_NE(findings[0].text.find(c.text), std::string::npos) << findings[0].text;
    EXPECT_EQ(findings[0].cells, c.cells);
  }
  EXPECT_TRUE(editor::CheckLevel(Level(Farm())).empty());
  EXPECT_TRUE(editor::CheckLevel(Level(WithSheep(254))).empty()) << "254 and the one beside the player";
}

}  // namespace

}  // namespace editor_testing

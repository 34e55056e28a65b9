/*
 * Checks the tool's command table against the three things that must agree with it: the argument
 * parser, the commands linked into the program, and the manual page with the usage texts. The
 * table is walked entry by entry in the last two tests, so a new command or option is covered
 * without a change here. The parser is tried on a fixed list of command lines instead.
 */
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/woolbix-tool/CommandTable.h"
#include "tools/woolbix-tool/Commands.h"

namespace {

using tool::ParseArguments;

// Throws on an unknown name, so a misspelt command in a test is reported as a failure instead of a
// null pointer being followed.
const tool::CommandSpec& Spec(const char* name) {
  const tool::CommandSpec* spec = tool::FindCommandSpec(name);
  if (spec == nullptr) throw std::logic_error(std::string("no command ") + name);
  return *spec;
}

TEST(CommandTableTest, WordsAreParsedByTheCommandsOwnEntry) {
  struct Case {
    const char* command;
    std::vector<std::string> words;
    bool accepted;
  };
  // Each case tells only whether the words are accepted, not why they are refused. The clock
  // counts milliseconds of a day: 24 * 60 * 60 * 1000 = 86400000, so 86399999 is the last one
  // taken.
  const Case cases[] = {
      {"solve", {"a.lvl", "--tries", "50", "--view", "--threads", "4"}, true},
      {"solve", {"--clock", "86399999", "a.lvl"}, true},
      {"solve", {"a.lvl", "--clock", "86400000"}, false},  // past the day's last millisecond
      {"solve", {"a.lvl", "--tries", "0"}, false},
      {"solve", {"a.lvl", "--tries", "5x"}, false},
      {"solve", {"a.lvl", "--tries"}, false},           // no value
      {"solve", {"a.lvl", "--view", "--view"}, false},  // twice
      {"solve", {"a.lvl", "--frobnicate"}, false},      // not solve's
      {"solve", {"a.lvl", "--set", "gfx.dat"}, false},  // render's, not solve's
      {"solve", {}, false},
      {"solve", {"a.lvl", "b.lvl"}, false},
      {"check", {"a.lvl", "b.lvl", "c.lvl"}, true},
      {"check", {}, false},
      {"compile", {"a.txt"}, false},
      {"compile", {"a.txt", "a.lvl"}, true},
      {"render", {"a.lvl"}, false},  // --out is required
      {"render", {"a.lvl", "--out", "a.png", "--set", "night.wbx"}, true},
      {"run", {"a.lvl", "--clock", "-1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    EXPECT_EQ(ParseArguments(Spec(c.command), c.words).has_value(), c.accepted) << c.command;
  }
  // Here the parsed values are looked at too. --tries was given, so 50 wins over the fallback 1;
  // --clock was not, so its fallback 7 comes back.
  const auto parsed = ParseArguments(Spec("solve"), std::vector<std::string>{"a.lvl", "--tries", "50", "--view"});
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->operands, std::vector<std::string>{"a.lvl"});
  EXPECT_EQ(parsed->Number("--tries", 1), 50);
  EXPECT_EQ(parsed->Number("--clock", 7), 7);
  EXPECT_TRUE(parsed->Has("--view"));
  EXPECT_FALSE(parsed->Has("--trace"));
}

// Compares both ways: each linked command must have a table entry, and each entry must be linked.
// Entries marked needsWindows are left out of the second check, as RulesCommands() need not hold
// them.
TEST(CommandTableTest, EveryCommandOfTheRulesIsInTheTableAndNoneIsMissing) {
  std::vector<std::string> linked;
  for (const tool::CommandEntry& c : tool::RulesCommands()) {
    EXPECT_NE(tool::FindCommandSpec(c.name), nullptr) << c.name;
    linked.emplace_back(c.name);
  }
  for (const tool::CommandSpec& spec : tool::CommandSpecs()) {
    if (spec.needsWindows) continue;
    EXPECT_NE(std::find(linked.begin(), linked.end(), spec.name), linked.end()) << spec.name;
  }
}

TEST(CommandTableTest, UsageLinesFitTheTerminalAndTheManualNamesEveryOption) {
  // If the page cannot be opened, `page` stays empty and the name checks below fail, so there is
  // no separate check.
  std::ifstream in(WOOLBIX_TOOL_PAGE);
  std::ostringstream page;
  page << in.rdbuf();
  // man writes a dash in an option as \-.
  const auto inPage = [&](std::string_view word) {
    std::string roff;
    // --tries is looked for as \-\-tries. It is a plain search, so a name that is part of a longer
    // word counts as found.
    for (const char c : word) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    return page.str().find(roff) != std::string::npos;
  };
  for (const tool::CommandSpec& spec : tool::CommandSpecs()) {
    std::istringstream usage(tool::UsageOf(spec));
    // At most 79 characters, which leaves one column free on a terminal of 80.
    for (std::string line; std::getline(usage, line);) EXPECT_LE(line.size(), 79u) << line;
    EXPECT_TRUE(inPage(spec.name)) << spec.name;
    for (const tool::OptionSpec& o : spec.options) {
      EXPECT_TRUE(inPage(o.name)) << spec.name << ' ' << o.name;
      EXPECT_NE(tool::UsageOf(spec).find(o.name), std::string::npos) << spec.name << ' ' << o.name;
    }
  }
}

}  // namespace

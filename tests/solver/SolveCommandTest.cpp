// `woolbix-tool solve` from outside: what it prints, the script it writes,
// the win rate over several clocks, and its errors.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/solver/Pictures.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::Outcome;
using testing_support::RunTool;

// Puts two drawn levels on disk before each test: `level`, whose three sheep exceed the two
// needed, and `hopeless`, which needs three sheep and has one, so that no play can win it.
class SolveCommand : public testing::Test {
 protected:
  void SetUp() override {
    solver_testing::Picture(2, {"############", "#@..s..s...#", "#....s.....#", "############"}).WriteTo(level);
    solver_testing::Picture(3, {"######", "#@.s.#", "######"}).WriteTo(hopeless);
  }
  // Declared before the two paths: members are initialised in the order they are declared, and
  // both paths are built from this folder.
  testing_support::TempDir dir;
  std::string level = dir / "level.lvl";
  std::string hopeless = dir / "hopeless.lvl";
};

TEST_F(SolveCommand, PrintsTheOutcomeAndWritesAScriptThatReplaysIt) {
  const std::string script = dir / "win.script";
  const Outcome o = RunTool({"solve", level, "--clock", "777", "--script", script});
  EXPECT_EQ(o.status, 0) << o.err;
  // All three sheep are eaten though two would do. The match stops just before the number of
  // ticks, which is left open.
  EXPECT_TRUE(o.out.starts_with("clock 777 won eaten 3 needed 2 ticks ")) << o.out;
  EXPECT_NE(o.out.find("script " + script + " clock 777\n"), std::string::npos) << o.out;
  // The written script goes in as the run's input at the same clock, 777, since a win found at one
  // clock says nothing of another.
  const Outcome replay = RunTool({"run", level, "--clock", "777"}, testing_support::ReadFile(script));
  EXPECT_EQ(replay.status, 0);
  EXPECT_NE(replay.out.find("LevelOver won"), std::string::npos);
}

TEST_F(SolveCommand, CountsTheWinsOverSeveralClocks) {
  // Without --clock the tool picks the clocks itself: 1728017 is among the four tried here, and 0
  // among those of the hopeless run below.
  const Outcome won = RunTool({"solve", level, "--tries", "4"});
  EXPECT_EQ(won.status, 0);
  EXPECT_NE(won.out.find("\nwin rate 4/4 (100%)\n"), std::string::npos) << won.out;
  EXPECT_NE(won.out.find("clock 1728017 won"), std::string::npos) << won.out;
  EXPECT_NE(won.out.find("\nticks median "), std::string::npos) << won.out;

  const Outcome seen = RunTool({"solve", level, "--tries", "4", "--view", "--threads", "2"});
  EXPECT_EQ(seen.status, 0);
  EXPECT_NE(seen.out.find("\nwin rate 4/4 (100%)\n"), std::string::npos) << seen.out;
  EXPECT_EQ(seen.out.find("quota -"), std::string::npos) << "every win reaches the quota: " << seen.out;

  // A level that is read and played but not won gives status 1, while bad arguments give 2. The
  // lone sheep is eaten in the game at clock 0, and the rate still reads 0/3.
  const Outcome lost = RunTool({"solve", hopeless, "--tries", "3", "--script", dir / "none.script"});
  EXPECT_EQ(lost.status, 1);
  EXPECT_NE(lost.out.find("clock 0 lost eaten 1 needed 3 ticks "), std::string::npos) << lost.out;
  EXPECT_NE(lost.out.find("\nwin rate 0/3 (0%)\n"), std::string::npos) << lost.out;
  EXPECT_FALSE(std::filesystem::exists(dir / "none.script")) << "no win, no script";
}

TEST_F(SolveCommand, RefusesBadArgumentsAndMissingLevels) {
  // A clock is a millisecond of the day: 24 * 3600 * 1000 = 86400000 is one past the last and is
  // refused. So are an option without its value and a second level path.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"solve"},
                                               {"solve", level, "--clock"},
                                               {"solve", level, "--clock", "86400000"},
                                               {"solve", level, "--tries", "0"},
                                               {"solve", level, "--bogus"},
                                               {"solve", level, level},
                                               {"solve", level, "--threads", "0"}}) {
    const Outcome o = RunTool(args);
    EXPECT_EQ(o.status, 2) << testing::PrintToString(args);
    EXPECT_NE(o.err.find("usage: woolbix-tool solve"), std::string::npos);
  }
  // Well-formed arguments with no file behind them give 1 and not 2, with the cause on the error
  // stream and nothing on the output.
  const Outcome missing = RunTool({"solve", dir / "absent.lvl"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "error: File not found\n");
}

}  // namespace

namespace {

// The line of `out` that starts with `start`, whole; empty if none does.
std::string LineStarting(const std::string& out, const std::string& start) {
  // The first match wins. getline drops the line break, so a result can be compared with a whole
  // line, and an empty result lets callers test size() for "not found".
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(start)) return line;
  return {};
}

TEST_F(SolveCommand, SumsBothPlayersUpInPlainWordsAndJudgesTheLevel) {
  const Outcome o = RunTool({"solve", level, "--tries", "4", "--both"});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_TRUE(LineStarting(o.out, "all-seeing player: won 4 of 4; the median game ").size()) << o.out;
  EXPECT_TRUE(LineStarting(o.out, "view-limited player: won 4 of 4; the median game ").size()) << o.out;
  EXPECT_TRUE(LineStarting(o.out, "verdict: can be won: 4 of 4 all-seeing, 4 of 4 view-limited, median ").size())
      << o.out;
  // The first and the last match are at the same place only if there is one; the check above has
  // already shown that there is at least one.
  EXPECT_EQ(o.out.rfind("verdict: "), o.out.find("verdict: ")) << "one verdict, for both: " << o.out;

  const Outcome lost = RunTool({"solve", hopeless, "--tries", "2"});
  // Without --both one player plays, so the verdict counts 2 games and not 4.
  EXPECT_EQ(LineStarting(lost.out, "verdict: "), "verdict: cannot be won: none of 2 games won") << lost.out;
}

TEST_F(SolveCommand, RequireFailsWhenTooFewGamesAreWon) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // Asking for 4 wins of 3 games is a valid request that fails with 1; a negative number is a bad
  // argument and gives 2.
  const Case cases[] = {
      {{"solve", level, "--tries", "3", "--require", "3"}, 0},
      {{"solve", level, "--tries", "3", "--require", "4"}, 1},
      {{"solve", level, "--tries", "2", "--both", "--require", "2"}, 0},
      {{"solve", hopeless, "--tries", "2", "--require", "0"}, 1},  // no win at all is a failure still
      {{"solve", level, "--require", "-1"}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(RunTool(c.args).status, c.status) << testing::PrintToString(c.args);
}

}  // namespace

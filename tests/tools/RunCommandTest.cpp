// The scripted run, checked from outside: scenarios of a level and a script
// whose whole output is compared line by line with a committed record.
// WOOLBIX_UPDATE_SCENARIOS=1 rewrites the records after a deliberate change.
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <streambuf>
#include <system_error>

#include <gtest/gtest.h>

#include "tests/support/LevelBuilder.h"
#include "tests/support/ToolRun.h"

namespace {

using rules::Door;
using rules::FreezerTile;
using rules::Key;
using rules::Player;
using rules::PushableBlock;
using rules::Sheep;
using rules::Snail;
using rules::Wall;
using testing_support::LevelBuilder;

using testing_support::Lines;
using testing_support::Outcome;
using testing_support::RunTool;

// With the update variable set, to whatever value, the record is written first and then read back,
// so that run compares the output with itself and passes. The difference the change made has to be
// checked in the records themselves.
void ExpectScenario(const std::string& name, const std::string& output) {
  const std::string record = std::string(WOOLBIX_SCENARIO_DIR) + "/" + name + ".expected";
  if (std::getenv("WOOLBIX_UPDATE_SCENARIOS") != nullptr) testing_support::WriteFile(record, output);
  const std::vector<std::string> want = Lines(testing_support::ReadFile(record));
  const std::vector<std::string> got = Lines(output);
  // The longer side sets the number of turns, so lines lost or added at the end fail as well. With
  // 3 lines wanted and 5 given, the turn for i = 3 compares the fourth line with "<nothing>".
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "<nothing>";
    const std::string g = i < got.size() ? got[i] : "<nothing>";
    // The first difference ends the comparison: after one extra line the later ones would all be
    // out of step and only bury the cause.
    ASSERT_EQ(g, w) << name << ", line " << i + 1;
  }
}

// A pen with a key, a door, a block, a freezer, three sheep and a snail.
LevelBuilder Farm() {
  // Both scenarios play on this level, so moving anything here changes both records. Player,
  // block, snail and wall share column 2, at rows 2, 5, 7 and 8, which is what lets the farm
  // script crush the snail by walking straight down.
  LevelBuilder level(2);
  level.Box(0, 0, 14, 10);
  level.Set(2, 2, Player).Set(4, 2, Key).Set(6, 2, Door).Set(8, 2, Sheep);
  level.Set(2, 5, PushableBlock).Set(2, 7, Snail).Set(2, 8, Wall);
  level.Set(10, 6, Sheep).Set(12, 8, Sheep).Set(5, 8, FreezerTile);
  return level;
}

// The clock gets a fixed start value, so the record does not depend on the time of day at which
// the test runs.
TEST(RunCommandTest, ScenarioFarm) {
  testing_support::TempDir dir;
  Farm().WriteTo(dir.path() / "farm.lvl");
  // The keys are traced from the player's start at (2, 2). Four steps down end at (2, 6) with the
  // block pushed from row 5 to row 7, then right, right, down, down, right reach the freezer at
  // (5, 8). Six steps up lead to (5, 2), one left to the key at (4, 2), and going right again
  // passes the door at (6, 2).
  const Outcome r = RunTool({"run", dir / "farm.lvl", "--clock", "43200000"},
                            "dump\n"
                            "key 40\nkey 40\nkey 40\nkey 40\n"          // push the block, crush the snail
                            "key 39\nkey 39\nkey 40\nkey 40\nkey 39\n"  // onto the freezer
                            "\n"
                            "tick\nticks 3\n"
                            "key 38\nkey 38\nkey 38\nkey 38\nkey 38\nkey 38\n"
                            "key 37\nkey 39\nkey 39\nkey 39\nkey 39\n"  // the key, then the door
                            "ticks 2\ndump\n"
                            "key 65\nkey 27\ntick\nkey 39\nrunning 1\nticks 40\ndump\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  ExpectScenario("farm", r.out);
}

// 86399999 is the highest start value the tool takes, as 86400000 is refused in
// BadArgumentsShowTheUsage, so the first ticks carry the clock past its end.
TEST(RunCommandTest, ScenarioLoadAndClockWrap) {
  testing_support::TempDir dir;
  Farm().WriteTo(dir.path() / "farm.lvl");
  LevelBuilder(0).Set(20, 20, Player).Set(21, 20, Sheep).WriteTo(dir.path() / "one.lvl");
  // A level that fails to load from inside the script does not end the run: the later commands
  // still count and the status stays 0, whereas a missing level on the command line gives status
  // 1. In one.lvl the sheep stands directly right of the player, so a single key 39 reaches it.
  const Outcome r = RunTool({"run", dir / "farm.lvl", "--clock", "86399999"},
                            "ticks 3\n"
                            "load " +
                                dir / "missing.lvl" +
                                "\n"
                                "running 0\nkey 39\ntick\n"
                                "load " +
                                dir / "one.lvl" +
                                "\n"
                                "key 39\ntick\ndump\n");
  EXPECT_EQ(r.status, 0);
  // The error names nothing of the temporary folder, so the record stays stable.
  ExpectScenario("load-and-wrap", r.out);
}

// One whole run: the arguments, the script given as standard input, and the exact status, output
// and error text expected from it.
struct ExitCase {
  const char* name;
  std::vector<std::string> args;
  std::string script;
  int status;
  std::string out;
  std::string err;
};

// Status 1 stands for a level that cannot be loaded, 2 for a command that is not understood and 3
// for a script that cannot be taken in. What the commands before the bad line printed is kept in
// the output.
TEST(RunCommandTest, ExitStatusesAndMessages) {
  testing_support::TempDir dir;
  LevelBuilder(1).Set(1, 1, Player).Set(3, 3, Sheep).WriteTo(dir.path() / "l.lvl");
  testing_support::WriteFile(dir.path() / "short.lvl", "\x01\x02");
  const std::string level = dir / "l.lvl";
  // The length limit leaves out the line end: 4096 spaces and a newline pass, while 5000 zeros
  // fail even though no newline follows them. In the escape case key 38 no longer brings the
  // StatusChanged it gives during play.
  const ExitCase cases[] = {
      {"no input", {"run", level}, "", 0, "", ""},
      {"blank lines and CR LF", {"run", level}, "\n  \r\nkey 38\r\n", 0, "StatusChanged\nViewChanged\n", ""},
      {"missing level", {"run", dir / "none.lvl"}, "tick\n", 1, "error: File not found\n", ""},
      {"short level", {"run", dir / "short.lvl"}, "", 1, "error: Read beyond end of file\n", ""},
      {"unknown command",
       {"run", level},
       "key 38\njump\ntick\n",
       2,
       "StatusChanged\nViewChanged\n",
       "error: unknown command: jump\n"},
      {"key out of range", {"run", level}, "key 65536\n", 2, "", "error: unknown command: key 65536\n"},
      {"key not a number", {"run", level}, "key up\n", 2, "", "error: unknown command: key up\n"},
      {"ticks without a count", {"run", level}, "ticks\n", 2, "", "error: unknown command: ticks\n"},
      {"running 2", {"run", level}, "running 2\n", 2, "", "error: unknown command: running 2\n"},
      {"escape ends play", {"run", level}, "key 27\nkey 38\ntick\n", 0, "TitleRequested\nViewChanged\n", ""},
      {"a line past 4096 bytes",
       {"run", level},
       "key 38\n" + std::string(5000, '0'),
       3,
       "StatusChanged\nViewChanged\n",
       "error: line 2 of the script is longer than 4096 bytes\n"},
      {"a line of 4096 bytes", {"run", level}, std::string(4096, ' ') + "\n", 0, "", ""},
  };
  for (const ExitCase& c : cases) {
    const Outcome r = RunTool(c.args, c.script);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
  }
}

// What the standard library's file buffer does when standard input cannot be
// read (a folder, a closed descriptor): it throws from underflow.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(int err) : err_(err) {}

 protected:
  // The first call hands out the seven characters of one complete command, without the closing
  // null of the array, and the next call throws. The failure therefore comes after a command has
  // been read, not on an empty script.
  int_type underflow() override {
    if (!given_) {
      given_ = true;
      setg(line_, line_, line_ + 7);
      return traits_type::to_int_type(line_[0]);
    }
    throw std::ios_base::failure("underflow", std::error_code(err_, std::system_category()));
  }

 private:
  int err_;
  bool given_ = false;
  char line_[8] = "key 38\n";
};

// Dispatch is called directly because RunTool takes the script as a string, which has no way to
// fail while being read. The output of key 38 must still be there, followed by status 3 and the
// cause that belongs to the error code.
TEST(RunCommandTest, AReadErrorOfTheScriptEndsTheRunWithItsCause) {
  testing_support::TempDir dir;
  LevelBuilder(1).Set(1, 1, Player).Set(3, 3, Sheep).WriteTo(dir.path() / "l.lvl");
  const std::pair<int, std::string> cases[] = {{EISDIR, "it is a folder, not a file"}, {EBADF, "it is not open"}};
  for (const auto& [err, cause] : cases) {
    FailingInput buffer(err);
    std::istream in(&buffer);
    std::ostringstream out;
    std::ostringstream errors;
    const std::vector<std::string> args{"run", dir / "l.lvl"};
    EXPECT_EQ(tool::Dispatch(tool::RulesCommands(), args, {in, out, errors}), 3) << cause;
    EXPECT_EQ(out.str(), "StatusChanged\nViewChanged\n");
    EXPECT_EQ(errors.str(), "error: the script on standard input cannot be read: " + cause + "\n");
  }
}

// The lists lack a level, give two, leave --clock without a value, and put it one past the top and
// one below zero. No file "a" is made, so status 2 instead of 1 also shows that the arguments are
// judged before the level is opened.
TEST(RunCommandTest, BadArgumentsShowTheUsage) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"run"},
                                                                                    {"run", "a", "b"},
                                                                                    {"run", "a", "--clock"},
                                                                                    {"run", "a", "--clock", "86400000"},
                                                                                    {"run", "a", "--clock", "-1"}}) {
    const Outcome r = RunTool(args, "");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: woolbix-tool run"), std::string::npos);
  }
  EXPECT_EQ(RunTool({"nonsense"}, "").status, 2);
}

}  // namespace

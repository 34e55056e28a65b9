// compile, decompile and check as a user meets them: through the command
// table, with files on disk.
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "rules/GameState.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::LevelBuilder;
using testing_support::Outcome;
using testing_support::ReadFile;
using testing_support::RunTool;
using testing_support::TempDir;
using testing_support::WriteFile;

// Builds 51 lines of 51 cells without a header, so callers put "needed N\n" in front. With its
// newline a row takes 52 characters, which puts cell x of row y at offset 52 * y + x, the sum used
// to plant a fault in a text.
std::string Rows(char fill = '.') {
  std::string rows;
  for (int y = 0; y < 51; ++y) rows += std::string(51, fill) + "\n";
  return rows;
}

// The tool's own output is fed back to it: level file to text, text to a second level file. The
// second file must equal the builder's bytes exactly, so a cell lost or moved in either direction
// shows up here.
TEST(LevelCommandsTest, CompileWritesTheLevelAndDecompileGivesTheTextBack) {
  TempDir dir;
  LevelBuilder level(7);
  level.Box(0, 0, 50, 50).Set(3, 4, rules::Player).Set(20, 9, rules::Sheep).Set(9, 20, rules::Snail);
  level.Set(30, 1, rules::Key).Set(30, 2, rules::Door).Set(5, 40, rules::SheepGenerator);
  level.WriteTo(dir.path() / "a.lvl");

  const Outcome text = RunTool({"decompile", dir / "a.lvl"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err, "");
  WriteFile(dir.path() / "a.txt", text.out);
  const Outcome compiled = RunTool({"compile", dir / "a.txt", dir / "b.lvl"});
  ASSERT_EQ(compiled.status, 0) << compiled.err;
  EXPECT_EQ(ReadFile(dir.path() / "b.lvl"), level.bytes());
  // A finished compile leaves no .part file beside its target.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.lvl.part"));

  // Bytes after the level are not part of it: the game never reads them.
  WriteFile(dir.path() / "long.lvl", level.bytes() + "junk");
  // Surplus bytes are a remark on stderr and not a failure: the status stays 0 and the text is the
  // same as for the file without them.
  const Outcome longer = RunTool({"decompile", dir / "long.lvl"});
  EXPECT_EQ(longer.status, 0);
  EXPECT_EQ(longer.out, text.out);
  EXPECT_NE(longer.err.find("4 bytes after the level are left out"), std::string::npos) << longer.err;
}

TEST(LevelCommandsTest, AFaultyTextWritesNothing) {
  TempDir dir;
  WriteFile(dir.path() / "bad.txt", "needed 3\n" + Rows().replace(52 * 2 + 10, 1, "?"));
  WriteFile(dir.path() / "old.lvl", "the level that was there");

  // The target already exists here: a failed compile must leave its old content in place, not
  // empty or cut it.
  const Outcome over = RunTool({"compile", dir / "bad.txt", dir / "old.lvl"});
  EXPECT_EQ(over.status, 1);
  EXPECT_EQ(over.err, "error: " + (dir / "bad.txt") + ":4:11: unknown cell character '?' (the legend: .#DkBGsSF@*)\n");
  EXPECT_EQ(ReadFile(dir.path() / "old.lvl"), "the level that was there");

  const Outcome fresh = RunTool({"compile", dir / "bad.txt", dir / "new.lvl"});
  EXPECT_EQ(fresh.status, 1);
  // Counting the folder's entries catches a leftover of any name, a temporary file as well as
  // new.lvl itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);  // bad.txt, old.lvl

  const Outcome missing = RunTool({"compile", dir / "none.txt", dir / "new.lvl"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "error: " + (dir / "none.txt") + ": File not found\n");
  // The target's folder is missing: the level is not written, and says why.
  WriteFile(dir.path() / "good.txt", "needed 0\n" + Rows());
  // The text is valid this time, so the failure can only come from writing the target.
  const Outcome nowhere = RunTool({"compile", dir / "good.txt", dir / "no/such/dir/x.lvl"});
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_NE(nowhere.err.find("File not found"), std::string::npos) << nowhere.err;
}

// The whole report is compared, so its wording, order and spacing are fixed by this test. The cell
// counts add up to 51 * 51 = 2601: the box has 4 * 50 = 200 walls, the pieces set inside it are 8,
// and 2601 - 200 - 8 = 2393 remain empty.
TEST(LevelCommandsTest, CheckTellsWhatALevelHolds) {
  TempDir dir;
  LevelBuilder level(4);
  // Two players and two generators are allowed, and the last one counts. Cells lie in the file
  // column by column, so (40, 40) comes after (2, 2), and (20, 30) after (20, 20) in the same
  // column.
  level.Box(0, 0, 50, 50).Set(2, 2, rules::Player).Set(40, 40, rules::Player);
  level.Set(10, 10, rules::Sheep).Set(11, 10, rules::Sheep).Set(12, 10, rules::Snail);
  level.Set(20, 20, rules::SheepGenerator).Set(20, 30, rules::SheepGenerator).Set(8, 8, rules::FrozenTile);
  level.WriteTo(dir.path() / "farm.lvl");
  const Outcome r = RunTool({"check", dir / "farm.lvl"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, dir / "farm.lvl" +
                       ": ok\n"
                       "  needed 4\n"
                       "  cells Empty 2393 Wall 200 Door 0 Key 0 PushableBlock 0 SheepGenerator 2 Sheep 2 Snail 1 "
                       "FreezerTile 0 Player 2 FrozenTile 1\n"
                       "  player 40 40 (the last of 2 player cells)\n"
                       "  generator 20 30 (the last of 2)\n"
                       "  note: the first view, round the player at (40, 40), shows nothing but the player\n");

  // With no player cell the report gives (0, 1) as the start. The generator stands on column 0,
  // where it is reported as never breeding. Neither makes the file faulty, so the status is 0.
  LevelBuilder bare(3);
  bare.Set(5, 5, rules::Sheep).Set(0, 9, rules::SheepGenerator);
  bare.WriteTo(dir.path() / "bare.lvl");
  const Outcome b = RunTool({"check", dir / "bare.lvl"});
  EXPECT_EQ(b.status, 0);
  EXPECT_NE(b.out.find("  player 0 1 (no player cell: the player starts here)\n"), std::string::npos) << b.out;
  EXPECT_NE(b.out.find("  generator 0 9 (on column or row 0: it never breeds)\n"), std::string::npos) << b.out;

  // Three sheep are needed, one is there and no generator can add more. Without --strict this is
  // only a warning, and the status stays 0.
  LevelBuilder few(3);
  few.Set(5, 5, rules::Sheep).Set(6, 6, rules::Player);
  few.WriteTo(dir.path() / "few.lvl");
  const Outcome f = RunTool({"check", dir / "few.lvl"});
  EXPECT_EQ(f.status, 0);
  EXPECT_NE(f.out.find("  generator none\n  warning: 3 sheep needed but only 1 in the level and no generator"),
            std::string::npos)
      << f.out;
}

TEST(LevelCommandsTest, CheckNamesTheFaultyFileAndCell) {
  TempDir dir;
  LevelBuilder good(1);
  good.Set(1, 1, rules::Player).Set(3, 3, rules::Sheep);
  good.WriteTo(dir.path() / "good.lvl");
  std::string odd = good.bytes();
  // Byte 0 holds the sheep needed and cell (x, y) follows at 1 + 51 * x + y, so this is byte 647,
  // cell (12, 34). Swapping x and y here would name another cell.
  odd[1 + 51 * 12 + 34] = 42;
  WriteFile(dir.path() / "odd.lvl", odd);
  // 1 + 51 * 3 + 8 = 162 bytes hold the header, columns 0 to 2 and the cells (3, 0) to (3, 7),
  // which makes (3, 8) the first one missing.
  WriteFile(dir.path() / "short.lvl", good.bytes().substr(0, 1 + 51 * 3 + 8));
  WriteFile(dir.path() / "empty.lvl", "");
  LevelBuilder crowd(1);
  // Six full columns are 306 snails. Columns 0 to 4 hold 5 * 51 = 255, the most allowed, so the
  // 256th is the first cell of column 5.
  crowd.Fill(0, 0, 5, 50, rules::Snail).Set(10, 10, rules::Player);
  crowd.WriteTo(dir.path() / "crowd.lvl");

  const std::vector<std::pair<std::string, std::string>> faults = {
      {"odd.lvl", "cell (12, 34) holds 42, which is no cell code (0 to 10)"},
      {"short.lvl",
       "Read beyond end of file: the file has 162 bytes of 2602, so cell (3, 8) and all after it are missing"},
      {"empty.lvl", "Read beyond end of file: the file has 0 bytes of 2602, no cell at all"},
      {"crowd.lvl", "more than 255 snails (the 256th at (5, 0))"},
      {"missing.lvl", "File not found"},
  };
  // Each faulty file is checked after a good one in the same run. The good one's report goes to
  // stdout, the fault to stderr, and one fault is enough for status 1.
  for (const auto& [name, what] : faults) {
    SCOPED_TRACE(name);
    const Outcome r = RunTool({"check", dir / "good.lvl", dir / name});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind(dir / "good.lvl" + ": ok\n", 0), 0u) << r.out;  // the good one is still reported
    EXPECT_EQ(r.err, "error: Level file " + (dir / name) + ": " + what + "\n");
  }
  // A check with no file to look at gives status 2, distinct from the 1 of a faulty level.
  EXPECT_EQ(RunTool({"check"}).status, 2);
}

TEST(LevelCommandsTest, DecompileRefusesWhatTheGameCannotLoad) {
  TempDir dir;
  LevelBuilder level(1);
  std::string odd = level.bytes();
  // This is the last byte of the 2602, cell (50, 50), and 11 is one above the highest cell code.
  // The fault sits at the very end, yet stdout must stay empty: no half of a text comes out before
  // the error.
  odd[1 + 51 * 50 + 50] = 11;
  WriteFile(dir.path() / "odd.lvl", odd);
  // 52 bytes are the header and exactly column 0, so the first missing cell is the top of the next
  // column, (1, 0).
  WriteFile(dir.path() / "short.lvl", level.bytes().substr(0, 52));
  const Outcome o = RunTool({"decompile", dir / "odd.lvl"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err,
            "error: Level file " + (dir / "odd.lvl") + ": cell (50, 50) holds 11, which is no cell code (0 to 10)\n");
  const Outcome s = RunTool({"decompile", dir / "short.lvl"});
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.err.find("the file has 52 bytes of 2602, so cell (1, 0) and all after it are missing"), std::string::npos)
      << s.err;
}

}  // namespace

namespace {

// Runs each level with and without --strict. The option turns a warning into status 1, while a
// note, as for the empty view, still passes.
TEST(LevelCommandsTest, StrictCheckFailsALevelThatCannotBeWonOrEnd) {
  TempDir dir;
  struct Case {
    const char* name;
    LevelBuilder level;
    int status;
    const char* told;
  };
  LevelBuilder sound(1);
  sound.Box(0, 0, 49, 49).Set(5, 5, rules::Player).Set(6, 6, rules::Sheep);
  // The variants are copies of the sound level, each with one thing changed, so a differing status
  // comes from that change alone.
  LevelBuilder tooFew = sound;
  tooFew.Needed(2);
  LevelBuilder penned = sound;
  // The pen's only way in is a door and the level has no key. The sheep at (6, 6) stays within
  // reach and one is all that is needed, yet the penned one alone fails the strict check.
  penned.Box(20, 20, 24, 24).Set(22, 22, rules::Sheep).Set(22, 20, rules::Door);
  LevelBuilder emptyView(0);
  emptyView.Set(25, 25, rules::Player);
  const Case cases[] = {
      {"sound.lvl", sound, 0, ""},
      {"few.lvl", tooFew, 1, "  warning: 2 sheep needed but only 1 in the level and no generator: it cannot be won\n"},
      {"penned.lvl", penned, 1,
       "  warning: 1 sheep the player can never reach, past walls and doors with too few keys: (22, 22)"},
      {"empty.lvl", emptyView, 0,
       "  note: the first view, round the player at (25, 25), shows nothing but the player\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.level.WriteTo(dir.path() / c.name);
    const Outcome plain = RunTool({"check", dir / c.name});
    const Outcome strict = RunTool({"check", "--strict", dir / c.name});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(strict.status, c.status);
    // Strictness may change the exit status only, never what is printed.
    EXPECT_EQ(strict.out, plain.out);
    EXPECT_NE(plain.out.find(c.told), std::string::npos) << plain.out;
  }
}

// The blank text is proved by compiling it: it must give a level with walls all round, the player
// in the middle and no sheep needed.
TEST(LevelCommandsTest, NewWritesABlankLevelTextAndNeverReplacesAFile) {
  TempDir dir;
  const Outcome made = RunTool({"new", dir / "new.txt"});
  ASSERT_EQ(made.status, 0) << made.err;
  ASSERT_EQ(RunTool({"compile", dir / "new.txt", dir / "new.lvl"}).status, 0);
  LevelBuilder expected(0);
  expected.Box(0, 0, 50, 50).Set(25, 25, rules::Player);
  EXPECT_EQ(ReadFile(dir / "new.lvl"), expected.bytes());

  WriteFile(dir.path() / "mine.txt", "an author's work");
  // An existing file is refused with status 1, and its content is read back to show that it was
  // not touched.
  const Outcome refused = RunTool({"new", dir / "mine.txt"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("there is a file of that name already"), std::string::npos) << refused.err;
  EXPECT_EQ(ReadFile(dir / "mine.txt"), "an author's work");
}

}  // namespace

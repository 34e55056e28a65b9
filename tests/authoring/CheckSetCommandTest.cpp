// check-set on a good set, on the built sets, and on one fault of each kind:
// the line that tells it, and a count that shows nothing else went wrong.
#include <algorithm>
#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "rules/GameState.h"
#include "tests/authoring/PictureTool.h"
#include "tests/sound/SoundFiles.h"
#include "tests/support/GameFolder.h"
#include "tests/support/MetafileWriter.h"

namespace {

using namespace std::chrono_literals;
using authoring_test::RunTool;
using testing_support::GameFolder;
using testing_support::Outcome;
using testing_support::TilePicture;

// Matches the start of a line, indent included, so a case can leave out a tail it does not want to
// pin down, such as a decoder's own message.
bool HasLine(const Outcome& r, const std::string& start) {
  const std::vector<std::string> lines = r.lines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

// The count stands on the last line. With no output this returns an empty string, so the
// comparison fails in the ordinary way instead of calling back() on an empty vector.
std::string Summary(const Outcome& r) {
  const std::vector<std::string> lines = r.lines();
  return lines.empty() ? "" : lines.back();
}

TEST(CheckSetCommandTest, GoodSetIsToldLineByLine) {
  GameFolder folder;
  folder.WriteGoodSet();
  const Outcome r = RunTool({"check-set", "gfx.dat"});
  EXPECT_EQ(r.status, 0) << r.out;
  const std::vector<std::string> want{"graphics set \"gfx.dat\": 20 lines",
                                      "  line 1, description: \"Test set\"",
                                      "  line 2, level list: \"levels.lst\": ok",
                                      "  line 3, Empty picture: \"t0.bmp\": ok, BMP 30 x 30",
                                      "  line 13, FrozenTile picture: \"t10.bmp\": ok, BMP 30 x 30",
                                      "  line 14, woolbixsound: \"woolbix.wav\": ok, WAV, 0.300 s",
                                      "  line 15, snailzsound: \"snailz.wav\": ok, WAV, 0.500 s",
                                      "  line 16, numnumsound: \"numnum.wav\": ok, WAV, 0.100 s",
                                      "  line 17, munchiessound: \"munchies.wav\": ok, WAV, 0.120 s",
                                      "  line 18, sheep noun: \"Sheep\"",
                                      "  line 19, snail noun: \"Snails\"",
                                      "  line 20, final picture: \"final.bmp\": ok, BMP 60 x 40",
                                      "level list \"levels.lst\"",
                                      "  line 1: \"level01.lvl\": ok, level 1",
                                      "  line 2: \"level02.lvl\": ok, level 2",
                                      "levels",
                                      "  level 1, \"level01.lvl\": ok",
                                      "    needed 1",
                                      "  level 2, \"level02.lvl\": ok",
                                      "    needed 2",
                                      "\"gfx.dat\": no fault, 0 warnings"};
  const std::vector<std::string> got = r.lines();
  // The search for each line starts where the last one was found, so a line that comes too early
  // counts as missing. The match stays under the iterator, which does no harm while the wanted
  // lines all differ.
  auto at = got.begin();
  for (const std::string& line : want) {
    at = std::find(at, got.end(), line);
    // ASSERT rather than EXPECT: once the iterator is at the end, each later line would be
    // reported missing too.
    ASSERT_NE(at, got.end()) << "missing, or out of order: " << line << "\n" << r.out;
  }
}

TEST(CheckSetCommandTest, BuiltSetsHaveNoFault) {
  // Each set plays its own campaign, its last level the list's last line.
  for (const auto& [set, lastLevel] :
       {std::pair{"gfx.dat", "level 16, \"level16.lvl\""}, std::pair{"night.wbx", "level 16, \"night16.lvl\""}}) {
    // Adds the set's name to any failure inside this round of the loop.
    SCOPED_TRACE(set);
    // The set is given by its bare name, so the run happens inside the game folder. The working
    // directory belongs to the whole process, so it is put back straight after the run, before the
    // results are looked at.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(WOOLBIX_GAME_DIR);
    const Outcome r = RunTool({"check-set", set});
    std::filesystem::current_path(previous);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(Summary(r), "\"" + std::string(set) + "\": no fault, 0 warnings") << r.out;
    // The summary alone would also fit a set with fewer levels; this line shows that the campaign
    // reaches level 16.
    EXPECT_TRUE(HasLine(r, "  " + std::string(lastLevel) + ": ok")) << r.out;
  }
}

// The names of an old set: `\` between folders, any case.
TEST(CheckSetCommandTest, NamesFileAsWrittenAndAsFound) {
  GameFolder folder;
  folder.WriteGoodSet();
  std::vector<std::string> lines = GameFolder::StandardSetLines();
  lines[2] = "TILES\\EMPTY.BMP";
  lines[16] = "Sounds\\Munchies.WAV";
  folder.WriteText("old.wbx", lines);
  folder.WritePicture("tiles/empty.bmp", TilePicture(0));
  folder.WriteBytes("sounds/munchies.wav", testing_support::WaveFileBytes(200ms));
  // The argument differs in case from old.wbx as well, so the set file itself has to be found the
  // same way as the files it names.
  const Outcome r = RunTool({"check-set", "OLD.WBX"});
  EXPECT_EQ(r.status, 0) << r.out;
  // The report gives both names, the one written and the one found. Here they differ in case
  // alone; for the two files below the separator differs too.
  EXPECT_TRUE(HasLine(r, "graphics set \"OLD.WBX\" (found as old.wbx): 20 lines")) << r.out;
  EXPECT_TRUE(HasLine(r, "  line 3, Empty picture: \"TILES\\EMPTY.BMP\" (found as tiles/empty.bmp): ok, BMP 30 x 30"))
      << r.out;
  EXPECT_TRUE(HasLine(r,
                      "  line 17, munchiessound: \"Sounds\\Munchies.WAV\" (found as sounds/munchies.wav): ok, WAV, "
                      "0.200 s"))
      << r.out;
}

// One change to a good set and what the tool must say of it. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores. The line is matched by
// its start, the summary as a whole.
struct SetCase {
  const char* name;
  std::function<void(const GameFolder&)> change;
  std::string line;  // the start of the line that tells it
  std::string summary;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name for the parameter,
// where it would otherwise dump the struct's bytes. It has to stay in the namespace of SetCase.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> SetLinesWith(std::size_t index, const std::string& value) {
  std::vector<std::string> lines = GameFolder::StandardSetLines();
  lines[index] = value;
  return lines;
}

// Cuts the standard set after its first lines. The cases use 16, one short of what the game needs,
// 17, the least it takes, and 19, which drops just the final picture.
std::vector<std::string> FirstSetLines(std::size_t count) {
  std::vector<std::string> lines = GameFolder::StandardSetLines();
  lines.resize(count);
  return lines;
}

// Both strings must stay above kSetCases: globals of one file are initialised in the order they
// are written, and the table copies these while it is being built.
const std::string kOneError = "\"gfx.dat\": 1 error, 0 warnings";
// Warnings are no errors, but "no fault" is kept for a set without either.
const std::string kOneWarning = "\"gfx.dat\": 0 errors, 1 warning";

// Each change runs on a fresh good set, so a case spells out just its own fault. When a change
// could bring a second fault with it, the case must remove that one or count it in its summary.
const SetCase kSetCases[] = {
    {"NoSetFile", [](const GameFolder& f) { f.Remove("gfx.dat"); },
     "  the file: error: not found: the game stops with \"GFX.DAT doesn't exist. I want. I want.\"", kOneError},
    {"SixteenLines", [](const GameFolder& f) { f.WriteText("gfx.dat", FirstSetLines(16)); },
     "  the file: error: 16 lines, and the game needs at least 17: the game stops with \"GFX.DAT is a pile of "
     "shite. Oh bugger.\"",
     kOneError},
    {"LineFeedsAlone",
     [](const GameFolder& f) {
       // The reader ends a line at CR, so the standard lines joined by LF reach the tool as a
       // single line, which is why the message says 1 line.
       std::string bytes;
       for (const std::string& line : GameFolder::StandardSetLines()) bytes += line + "\n";
       f.WriteBytes("gfx.dat", bytes);
     },
     "  the file: error: 1 line, and the game needs at least 17 (its lines end in LF alone; the game ends a line "
     "only at CR, so write CR LF)",
     kOneError},
    {"TileMissing", [](const GameFolder& f) { f.Remove("t2.bmp"); },
     "  line 5, Door picture: \"t2.bmp\": error: not found: the game draws nothing for its cells", kOneError},
    {"TileNotAPicture", [](const GameFolder& f) { f.WriteBytes("t3.bmp", "no picture at all"); },
     "  line 6, Key picture: \"t3.bmp\": error: Can't load the picture \"t3.bmp\": ", kOneError},
    {"TileNotABmp",
     [](const GameFolder& f) {
       // The format is given outright, so PNG data lands in a file named .bmp. The case shows that
       // the kind is judged by the content and not by the extension.
       TilePicture(rules::Sheep).save(QString::fromStdString((f.path() / "t6.bmp").string()), "PNG");
     },
     "  line 9, Sheep picture: \"t6.bmp\": error: Can't load the picture \"t6.bmp\": it is a PNG picture: tile "
     "pictures are Windows bitmaps (BMP): the game draws nothing for its cells",
     kOneError},
    {"TileWrongSize", [](const GameFolder& f) { f.WritePicture("t9.bmp", TilePicture(rules::Player, 31, 30)); },
     "  line 12, Player picture: \"t9.bmp\": error: 31 x 30 pixels: a tile is 30 x 30", kOneError},
    {"SavedAsUtf16",
     [](const GameFolder& f) {
       // FF FE is the byte-order mark of little-endian UTF-16. The loop then follows each
       // character with a zero byte, as that encoding does for plain ASCII; the braces build a
       // string of exactly two characters, zero included.
       std::string bytes = "\xFF\xFE";
       for (const std::string& line : GameFolder::StandardSetLines())
         for (char c : line + "\r\n") bytes += std::string{c, '\0'};
       f.WriteBytes("gfx.dat", bytes);
     },
     "  the file: error: not text: it holds zero bytes, so it was saved as UTF-16 or is no text at all: the game "
     "stops with \"GFX.DAT is not a text file",
     kOneError},
    {"IntroSoundOverAMinute",
     [](const GameFolder& f) { f.WriteBytes("woolbix.wav", testing_support::WaveFileBytes(61s, 100)); },
     "  line 14, woolbixsound: \"woolbix.wav\": ok, WAV, 61.000 s; warning: it plays for 61.000 s, over a minute: "
     "every level intro waits for it to end",
     kOneWarning},
    {"SoundMissing", [](const GameFolder& f) { f.Remove("woolbix.wav"); },
     "  line 14, woolbixsound: \"woolbix.wav\": error: not found: the game goes on without this cue", kOneError},
    {"SoundUndecodable", [](const GameFolder& f) { f.WriteBytes("snailz.wav", "no sound at all, not even a header"); },
     "  line 15, snailzsound: \"snailz.wav\": error: ", kOneError},
    {"SoundWithNoChannels",
     [](const GameFolder& f) { f.WriteBytes("munchies.wav", testing_support::WaveFileBytesOfChannels(0, 22050, 0)); },
     "  line 17, munchiessound: \"munchies.wav\": error: it has no channels: the game goes on without this cue",
     kOneError},
    {"SoundWhoseHeaderTellsNoLength",
     [](const GameFolder& f) { f.WriteBytes("woolbix.wav", testing_support::VoiceFileBytesAtRate(3000, 1)); },
     "  line 14, woolbixsound: \"woolbix.wav\": error: it plays for 50 minutes, and a sound may last 5 minutes at "
     "most: the game goes on without this cue",
     kOneError},
    {"WaveCueGivenAnotherKind",
     [](const GameFolder& f) { f.WriteBytes("munchies.wav", testing_support::VoiceFileBytes(200ms)); },
     "  line 17, munchiessound: \"munchies.wav\": error: not a WAV: this cue plays wave files only (", kOneError},
    {"FinalPictureMissing", [](const GameFolder& f) { f.Remove("final.bmp"); },
     "  line 20, final picture: \"final.bmp\": error: not found: the final screen shows no picture", kOneError},
    {"DefaultFinalPictureMissing", [](const GameFolder& f) { f.WriteText("gfx.dat", FirstSetLines(19)); },
     "  final picture (no line 20, so the default): \"win.bmp\": error: not found", kOneError},
    {"LevelListMissing", [](const GameFolder& f) { f.Remove("levels.lst"); },
     "  line 2, level list: \"levels.lst\": error: not found: the game stops with \"Can't find levels.lst. Oh "
     "bugger.\"",
     kOneError},
    {"LevelListSavedAsUtf16",
     [](const GameFolder& f) {
       std::string bytes = "\xFF\xFE";
       for (char c : std::string("level01.lvl\r\nlevel02.lvl\r\n")) bytes += std::string{c, '\0'};
       f.WriteBytes("levels.lst", bytes);
     },
     "  line 2, level list: \"levels.lst\": error: not text: it holds zero bytes, so it was saved as UTF-16 or is no "
     "text at all: the game stops with \"levels.lst is not a text file: it holds zero bytes, as a file saved as "
     "UTF-16 does. Save it as plain text.\"",
     kOneError},
    {"NoLevelToPlay",
     [](const GameFolder& f) {
       // Three errors come of two lines: the empty line, the name that leads nowhere, and the list
       // as a whole, which leaves no level to play.
       f.WriteText("levels.lst", {"", "gone.lvl"});
     },
     "  levels: error: none: no line of the list names a file that exists", "\"gfx.dat\": 3 errors, 0 warnings"},
    {"LevelShort", [](const GameFolder& f) { f.WriteBytes("level02.lvl", std::string(100, '\0')); },
     "  level 2, \"level02.lvl\": error: Level file level02.lvl: Read beyond end of file: the file has 100 bytes",
     kOneError},
    {"LevelWithNoCellCode",
     [](const GameFolder& f) { f.WriteBytes("level01.lvl", testing_support::LevelBuilder(1).Set(4, 4, 11).bytes()); },
     "  level 1, \"level01.lvl\": error: Level file level01.lvl: cell (4, 4) holds 11", kOneError},
    // A list line the game skips loses a level and moves every later one up.
    {"ListLineNamesNothing",
     [](const GameFolder& f) {
       // The second line still names a good level, so the missing one is the single error and the
       // list does not count as empty.
       f.WriteText("levels.lst", {"gone.lvl", "level02.lvl"});
     },
     "  line 1: \"gone.lvl\": error: it names nothing that exists: it is skipped", kOneError},
    {"EmptyListLine",
     [](const GameFolder& f) {
       // The empty line sits between two good ones, so the case covers a gap inside the list
       // rather than a blank at its end.
       f.WriteText("levels.lst", {"level01.lvl", "", "level02.lvl"});
     },
     "  line 2: \"\": error: an empty line: it is skipped, so the levels after it move up", kOneError},
    // What the game takes, though an author would want to hear of it.
    {"LongLevelName",
     [](const GameFolder& f) {
       // The name has 39 characters, extension included, the number the warning quotes.
       const std::string name = "a level whose name runs past thirty.lvl";
       testing_support::LevelBuilder(0).WriteTo(f.path() / name);
       // The new list names this level alone, and the level asks for no sheep, so the long name is
       // left as the one thing to warn about.
       f.WriteText("levels.lst", {name});
     },
     "  line 1: \"a level whose name runs past thirty.lvl\": ok, level 1; warning: 39 characters", kOneWarning},
    {"FinalPictureOfAnotherKind",
     [](const GameFolder& f) {
       // final.bmp is still in the folder, but the set no longer names it, and a file nobody names
       // adds nothing to the count.
       f.WriteText("gfx.dat", SetLinesWith(19, "final.png"));
       TilePicture(0).save(QString::fromStdString((f.path() / "final.png").string()), "PNG");
     },
     "  line 20, final picture: \"final.png\": error: Can't load the picture \"final.png\": it is a PNG picture: the "
     "final picture is a Windows bitmap (BMP), icon (ICO) or metafile (WMF): the final screen shows no picture",
     kOneError},
    {"FinalPictureAsAMetafile",
     [](const GameFolder& f) {
       f.WriteText("gfx.dat", SetLinesWith(19, "final.wmf"));
       // The picture is 40 x 30, and those are the figures the report has to show; this kind is
       // accepted for the final picture, unlike the PNG in the case above.
       f.WriteBytes("final.wmf", testing_support::Metafile(40, 30, 96).Fill(0, 0, 40, 30, 0, 128, 0).Bytes());
     },
     "  line 20, final picture: \"final.wmf\": ok, WMF 40 x 30", "\"gfx.dat\": no fault, 0 warnings"},
    {"LevelThatCannotBeWon",
     [](const GameFolder& f) {
       // The level asks for 5 sheep, holds 1 and has no generator to breed more. It still loads,
       // so this is a warning and the exit status stays 0.
       testing_support::LevelBuilder(5).Set(1, 1, rules::Sheep).WriteTo(f.path() / "level01.lvl");
     },
     "    warning: 5 sheep needed but only 1", kOneWarning},
    // And what is no fault at all.
    {"IntroCueOfAnotherKind",
     [](const GameFolder& f) { f.WriteBytes("numnum.wav", testing_support::VoiceFileBytes(200ms)); },
     "  line 16, numnumsound: \"numnum.wav\": ok, not a WAV, decoded by the mixer, ",
     "\"gfx.dat\": no fault, 0 warnings"},
    {"SeventeenLines",
     [](const GameFolder& f) {
       f.WriteText("gfx.dat", FirstSetLines(17));
       f.WritePicture("win.bmp", TilePicture(1));
     },
     "  line 18, sheep noun: none", "\"gfx.dat\": no fault, 0 warnings"},
};

// Empty, as it just ties the parameter type to the suite's name for TEST_P and the instantiation
// below.
class CheckSetCaseTest : public testing::TestWithParam<SetCase> {};

TEST_P(CheckSetCaseTest, ToldOnItsLineAndCounted) {
  const SetCase& c = GetParam();
  GameFolder folder;
  folder.WriteGoodSet();
  // The change must come after WriteGoodSet, which would otherwise put back what the case removed
  // or spoiled.
  c.change(folder);
  const Outcome r = RunTool({"check-set", "gfx.dat"});
  EXPECT_TRUE(HasLine(r, c.line)) << r.out;
  EXPECT_EQ(Summary(r), c.summary) << r.out;
  // The expected exit status is read from the summary: warnings alone still give 0, any error
  // gives 1. The space before the 0 matters, since without it a summary of 10 errors would pass
  // for none.
  const bool faultless = c.summary.find("no fault") != std::string::npos ||
                         c.summary.find(" 0 errors") != std::string::npos;
  EXPECT_EQ(r.status, faultless ? 0 : 1);
}

// The generator names each test after its case, so a failure shows SoundMissing, say, instead of a
// bare index.
INSTANTIATE_TEST_SUITE_P(Cases, CheckSetCaseTest, testing::ValuesIn(kSetCases),
                         [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

// A hundred levels is all a game has; past sixteen there are no passwords.
TEST(CheckSetCommandTest, LongListStopsAtAHundredLevels) {
  GameFolder folder;
  folder.WriteGoodSet();
  // One entry more than the limit. The same file may be listed again and again, and each line
  // counts as a level of its own.
  folder.WriteText("levels.lst", std::vector<std::string>(101, "level01.lvl"));
  const Outcome r = RunTool({"check-set", "gfx.dat"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(HasLine(r, "  line 100: \"level01.lvl\": ok, level 100")) << r.out;
  EXPECT_FALSE(HasLine(r, "  line 101:")) << r.out;
  EXPECT_TRUE(HasLine(r, "  the rest of the list: never read; warning: a game has 100 levels at most")) << r.out;
  EXPECT_TRUE(HasLine(r, "  level 100, \"level01.lvl\": ok")) << r.out;
  EXPECT_TRUE(HasLine(r, "  passwords: levels 17 to 100 have none")) << r.out;
  // The one warning is the unread rest of the list. The missing passwords are told as well, but
  // they do not count as a warning.
  EXPECT_EQ(Summary(r), kOneWarning);
}

// No file, two files, and an option the command does not know. Status 2 sets wrong usage apart
// from the 1 of a faulty set, and the usage text goes to the error stream, leaving the report
// stream empty.
TEST(CheckSetCommandTest, UsageErrors) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"check-set"}, {"check-set", "a.wbx", "b.wbx"}, {"check-set", "--all"}}) {
    const Outcome r = RunTool(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "usage: woolbix-tool check-set GFXFILE\n");
  }
}

}  // namespace

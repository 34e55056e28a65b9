/*
 * Writes graphics set files, good and broken, into a temporary folder and checks what the reader
 * makes of them. GameFolder makes that folder the current directory, which is how the reader,
 * called without a path, finds gfx.dat, so a folder must exist before each read. The first tests
 * look at the splitting into lines alone, where too few lines or no file at all is fatal. The
 * later ones load the tile pictures too, where a bad picture is only reported and the reading goes
 * on.
 */
#include "frontend/GraphicsSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "frontend/logic/FatalSetUpError.h"
#include "tests/support/GameFolder.h"

namespace frontend_test {

using testing_support::GameFolder;
using testing_support::TileColour;

namespace {

using frontend::GraphicsSetLines;
using frontend::ReadGraphicsSetLines;

// The one message for every rejected case in the table, whatever made the file come out short.
const char* const kPileOfShite = "GFX.DAT is a pile of shite. Oh bugger.";

// The first n lines of a full set and one line more, joined by `end`.
std::string Lines(int n, const std::string& end = "\r\n", bool lastEnd = true) {
  std::vector<std::string> lines = GameFolder::StandardSetLines();
  // The standard set has 20 lines, so this is the twenty-first, and n may be at most 21.
  lines.push_back("a line nobody reads");
  std::string bytes;
  for (int i = 0; i < n; ++i) {
    bytes += lines[static_cast<std::size_t>(i)];
    // With lastEnd false only the final line goes without its end; the lines before it are still
    // separated.
    if (lastEnd || i + 1 < n) bytes += end;
  }
  return bytes;
}

// An optional left empty means that the file has no such line and the reader must say so, rather
// than give an empty text. For rejected files the three are not looked at. The name becomes part
// of the test's name, so it must be unique and hold only letters and digits.
struct LinesCase {
  const char* name;
  std::string bytes;
  bool accepted;
  std::optional<std::string> sheepNoun;
  std::optional<std::string> snailNoun;
  std::optional<std::string> finalPicture;
};

const std::string k255(255, 'x');

class GraphicsSetLinesTest : public ::testing::TestWithParam<LinesCase> {
 protected:
  GameFolder folder;
};

TEST_P(GraphicsSetLinesTest, AcceptsSeventeenLinesAndTakesTheOptionalOnesFromTheFront) {
  const LinesCase& c = GetParam();
  // Written as raw bytes, since the line ends and the Ctrl-Z are themselves under test.
  folder.WriteBytes("gfx.dat", c.bytes);
  if (!c.accepted) {
    try {
      ReadGraphicsSetLines();
      // Reached only if nothing was thrown. An exception of another type is not caught here and
      // fails the test as well.
      FAIL() << "accepted";
    } catch (const frontend::FatalSetUpError& error) {
      EXPECT_STREQ(error.what(), kPileOfShite);
    }
    return;
  }
  const GraphicsSetLines lines = ReadGraphicsSetLines();
  EXPECT_EQ(lines.LevelListFileName, "levels.lst");
  EXPECT_EQ(lines.TileFileNames.front(), "t0.bmp");
  EXPECT_EQ(lines.TileFileNames.back(), "t10.bmp");
  EXPECT_EQ(lines.SoundFileNames,
            (std::array<std::string, 4>{"woolbix.wav", "snailz.wav", "numnum.wav", "munchies.wav"}));
  EXPECT_EQ(lines.SheepNoun, c.sheepNoun);
  EXPECT_EQ(lines.SnailNoun, c.snailNoun);
  EXPECT_EQ(lines.FinalPictureFileName, c.finalPicture);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicsSetLinesTest,
    ::testing::Values(LinesCase{"Empty", "", false, {}, {}, {}},
                      LinesCase{"SixteenLines", Lines(16), false, {}, {}, {}},
                      LinesCase{"SeventeenLines", Lines(17), true, {}, {}, {}},
                      LinesCase{"SeventeenLinesWithoutTheLastLineEnd", Lines(17, "\r\n", false), true, {}, {}, {}},
                      LinesCase{"EighteenLines", Lines(18), true, "Sheep", {}, {}},
                      LinesCase{"NineteenLines", Lines(19), true, "Sheep", "Snails", {}},
                      LinesCase{"TwentyLines", Lines(20), true, "Sheep", "Snails", "final.bmp"},
                      LinesCase{"TheTwentyFirstLineIsIgnored", Lines(21), true, "Sheep", "Snails", "final.bmp"},
                      LinesCase{"LineFeedsAloneMakeOneLine", Lines(20, "\n"), false, {}, {}, {}},
                      LinesCase{"CarriageReturnsAloneEndLines", Lines(20, "\r"), true, "Sheep", "Snails", "final.bmp"},
                      LinesCase{"CtrlZEndsTheFile", Lines(17) + "\x1a" + "Sheep\r\nSnails\r\n", true, {}, {}, {}},
                      LinesCase{
                          "CtrlZBeforeTheSeventeenthLine", Lines(16) + "\x1a" + "munchies.wav\r\n", false, {}, {}, {}},
                      LinesCase{"ALongLineKeeps255CharactersAndTheNextLineReadsNormally",
                                Lines(17) + std::string(300, 'x') + "\r\nSnails\r\n",
                                true,
                                k255,
                                "Snails",
                                {}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

TEST(GraphicsSetFileTest, AMissingFileIsFatalWithItsOwnMessage) {
  // Nothing is written to it: the empty folder keeps the reader from finding a gfx.dat where the
  // tests were started.
  GameFolder folder;
  try {
    ReadGraphicsSetLines();
    FAIL() << "accepted";
  } catch (const frontend::FatalSetUpError& error) {
    EXPECT_STREQ(error.what(), "GFX.DAT doesn't exist. I want. I want.");
  }
}

TEST(GraphicsSetFileTest, AFileThatExistsButCannotBeReadIsReportedWithItsName) {
  GameFolder folder;
  // A directory of that name exists but cannot be read as a file, which gives a read failure
  // without relying on file permissions.
  std::filesystem::create_directory(folder.path() / "gfx.dat");
  try {
    ReadGraphicsSetLines();
    FAIL() << "accepted";
  } catch (const frontend::FatalSetUpError&) {
    FAIL() << "an existing entry is no missing file";
  } catch (const std::exception& error) {
    // rfind from position 0 tests for a beginning. The reason after the colon is left open, as its
    // wording is not fixed here.
    EXPECT_EQ(std::string(error.what()).rfind("Can't read gfx.dat: ", 0), 0u) << error.what();
  }
}

TEST(GraphicsSetTest, LoadsEachTileAndReportsThoseItCannotLoadByName) {
  GameFolder folder;
  std::vector<std::string> lines = GameFolder::StandardSetLines();
  // Tile n stands at index 2 + n, after the two lines that open the set.
  lines[2 + 5] = "T5.BMP";        // written for a file system that ignores case
  lines[2 + 6] = "pics\\t6.bmp";  // and with the old directory separator
  folder.WriteGraphicsSet(lines);
  std::filesystem::create_directory(folder.path() / "pics");
  // Moved once the set is written, so tile 6 loads only if the backslash in its name is taken as a
  // directory separator.
  std::filesystem::rename(folder.path() / "t6.bmp", folder.path() / "pics" / "t6.bmp");
  std::filesystem::remove(folder.path() / "t3.bmp");
  folder.WriteBytes("t4.bmp", "no picture at all");

  frontend::GraphicsSet set;
  // A value already in place, to show further down that the name in the file replaces it.
  set.FinalPictureFileName = "win.bmp";
  frontend::TextTables tables;
  platform::ManualClock clock(1234);
  platform::Generator random(clock);
  std::vector<std::string> reports;
  frontend::ReadGraphicsSet(set, tables, random, [&](const std::exception& e) { reports.push_back(e.what()); });

  for (int code = 0; code <= 10; ++code) {
    SCOPED_TRACE(code);
    // A tile that fails leaves its own slot null, so the tiles after it keep their codes.
    if (code == 3 || code == 4) {
      EXPECT_TRUE(set.TileBitmaps[static_cast<std::size_t>(code)].isNull());
    } else {
      ASSERT_EQ(set.TileBitmaps[static_cast<std::size_t>(code)].size(), QSize(30, 30));
      EXPECT_EQ(set.TileBitmaps[static_cast<std::size_t>(code)].pixelColor(15, 15), TileColour(code));
    }
  }
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], "Can't load the picture \"t3.bmp\": File not found");
  // Only the beginning is compared, since the rest is the reason given for a file that exists but
  // holds no picture.
  EXPECT_EQ(reports[1].rfind("Can't load the picture \"t4.bmp\": ", 0), 0u) << reports[1];
  // The rest of the set is read in full all the same.
  EXPECT_EQ(set.SoundFileNames[frontend::kMunchiesSound], "munchies.wav");
  EXPECT_EQ(set.SheepNoun, "Sheep");
  EXPECT_EQ(set.FinalPictureFileName, "final.bmp");
  // Reading the set fills the text tables as well, even with two tiles missing.
  EXPECT_EQ(tables.PasswordTable[16], "PIANO");
}

// A tile is drawn at its own size from its cell's corner, so no more of it
// than the view can ever show; only that is kept, to be enlarged at a zoom.
TEST(GraphicsSetTest, ATileKeepsWhatItCanCoverOfTheView) {
  GameFolder folder;
  QImage large(700, 350, QImage::Format_RGB32);
  large.fill(Qt::blue);
  // The last pixel inside the 300 by 300 that is kept. Finding it red at the same place shows that
  // the picture was cut from its top-left corner and not scaled down, which the size alone would
  // not tell.
  large.setPixelColor(299, 299, Qt::red);
  folder.WritePicture("large.bmp", large);
  // Wider than a 30-pixel cell and lower than one, yet well inside the view: it must be neither
  // cut nor padded.
  folder.WritePicture("wide.bmp", large.copy(0, 0, 45, 12));
  const struct {
    const char* file;
    QSize kept;
  } cases[] = {{"large.bmp", {300, 300}}, {"wide.bmp", {45, 12}}};
  for (const auto& c : cases) {
    const QImage tile = frontend::LoadTilePicture((folder.path() / c.file).string());
    EXPECT_EQ(tile.size(), c.kept) << c.file;
    EXPECT_EQ(tile.format(), QImage::Format_RGB32) << c.file;
  }
  EXPECT_EQ(frontend::LoadTilePicture((folder.path() / "large.bmp").string()).pixelColor(299, 299), QColor(Qt::red));
}

TEST(GraphicsSetTest, KeepsTheDefaultFinalPictureWhenTheSetNamesNone) {
  GameFolder folder;
  std::vector<std::string> lines = GameFolder::StandardSetLines();
  lines.resize(19);
  folder.WriteGraphicsSet(lines);
  frontend::GraphicsSet set;
  // The default comes from the caller; the reader only has to leave it alone.
  set.FinalPictureFileName = frontend::kDefaultFinalPictureFileName;
  frontend::TextTables tables;
  platform::ManualClock clock;
  platform::Generator random(clock);
  // This set is complete, so any report is a failure. FAIL leaves only the callback, and the
  // checks below still run.
  frontend::ReadGraphicsSet(set, tables, random, [](const std::exception& e) { FAIL() << e.what(); });
  EXPECT_EQ(set.FinalPictureFileName, "win.bmp");
  EXPECT_EQ(set.SnailNoun, "Snails");
}

}  // namespace
}  // namespace frontend_test

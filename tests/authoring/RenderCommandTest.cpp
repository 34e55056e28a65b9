// render, on a level and a set made here: every pixel of a cell is its
// tile's, at the cell's place, and the view is the player's first window.
#include <gtest/gtest.h>

#include <QImage>

#include "rules/GameState.h"
#include "tests/authoring/PictureTool.h"
#include "tests/support/GameFolder.h"

namespace {

using authoring_test::RunTool;
using testing_support::GameFolder;
using testing_support::LevelBuilder;
using testing_support::TilePicture;

// The code at (x, y), with the margin's Empty around the level.
int CodeAt(const LevelBuilder& level, int x, int y) {
  // Checked before the index below is formed, since that sum alone does not tell the margin: (-1,
  // 5) would give 1 - 51 + 5 = -45, and (0, 51) would quietly read cell (1, 0).
  if (x < 0 || y < 0 || x >= rules::Grid::kLevelSize || y >= rules::Grid::kLevelSize) return rules::Empty;
  // One byte comes before the cells, and these lie column by column, so x is the factor: (3, 7) is
  // at 1 + 51 * 3 + 7 = 161. The cast keeps a code above 127 from turning negative where char is
  // signed.
  return static_cast<unsigned char>(level.bytes()[static_cast<std::size_t>(1 + rules::Grid::kLevelSize * x + y)]);
}

// How the 30 x 30 square at (left, top) differs from the tile, or "".
std::string SquareDiffers(const QImage& picture, int left, int top, const QImage& tile) {
  // Goes down each column in turn and stops at the first difference, named in the picture's
  // coordinates. The whole square must lie inside the picture, which is why callers first assert
  // the picture's size.
  for (int i = 0; i < 30; ++i)
    for (int j = 0; j < 30; ++j)
      if (picture.pixel(left + i, top + j) != tile.pixel(i, j))
        return "pixel (" + std::to_string(left + i) + ", " + std::to_string(top + j) + ")";
  return "";
}

// One fixed format makes pixel() comparable with the tiles, however the PNG stored its colours. A
// file that cannot be loaded gives a null image of size 0 x 0, which the callers' size checks
// catch.
QImage Rendered(const std::string& file) {
  return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
}

// Far from symmetric, so that a swap of x and y or a shift shows.
LevelBuilder Corners() {
  // The sheep at (3, 7) has no partner at (7, 3), and the key at (50, 0) faces a door at (0, 50),
  // so mirrored places hold different codes. Row and column 50 are the last ones, where a level
  // cut short would show.
  return LevelBuilder(1)
      .Set(0, 0, rules::Wall)
      .Set(3, 7, rules::Sheep)
      .Set(50, 0, rules::Key)
      .Set(0, 50, rules::Door)
      .Set(49, 50, rules::Snail)
      .Set(50, 50, rules::Player);
}

// The expected tile comes from the level's own bytes through CodeAt, not from a second list of
// codes that would have to be kept in step with Corners.
TEST(RenderCommandTest, WholeLevelPutsEachCellsTileAtItsPlace) {
  GameFolder folder;
  folder.WriteGoodSet();
  const LevelBuilder level = Corners();
  level.WriteTo(folder.path() / "corners.lvl");
  const auto r = RunTool({"render", "corners.lvl", "--out", "corners.png"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const QImage picture = Rendered("corners.png");
  // 51 cells of 30 pixels each way. A wrong size ends the test here, before pixels outside the
  // picture are asked for.
  ASSERT_EQ(picture.size(), QSize(1530, 1530));
  // (7, 3) is the sheep's mirror image and (25, 25) a cell Corners never sets; both must come out
  // as plain Empty.
  for (const auto& [x, y] : {std::pair{0, 0}, {3, 7}, {7, 3}, {50, 0}, {0, 50}, {49, 50}, {50, 50}, {25, 25}}) {
    SCOPED_TRACE("cell (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    EXPECT_EQ(SquareDiffers(picture, 30 * x, 30 * y, TilePicture(CodeAt(level, x, y))), "");
  }
}

TEST(RenderCommandTest, ViewIsThePlayersFirstWindowWithTheMarginAround) {
  struct Case {
    const char* name;
    int px, py;
  };
  // The window starts four cells left of and above the player and is ten wide. For (2, 1) it
  // covers columns -2 to 7 and rows -3 to 6, for (50, 50) columns and rows 46 to 55, so both reach
  // into the margin; (25, 30) stays inside the level.
  for (const Case c : {Case{"near the top-left corner", 2, 1}, Case{"in the bottom-right corner", 50, 50},
                       Case{"in the middle", 25, 30}}) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    folder.WriteGoodSet();
    LevelBuilder level = Corners();
    // The old player is cleared before the new one is set. The other way round, the case at (50,
    // 50) would wipe out its own player.
    level.Set(50, 50, rules::Empty).Set(c.px, c.py, rules::Player).Set(c.px, c.py - 1, rules::Wall);
    // Five below the player is the window's last row, so a window one row short or shifted is
    // noticed. At (50, 50) the row is held at 50, and the tile replaces the snail at (49, 50).
    level.Set(c.px - 1, std::min(c.py + 5, 50), rules::FreezerTile);
    level.WriteTo(folder.path() / "view.lvl");
    const auto r = RunTool({"render", "view.lvl", "--view", "--out", "view.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage picture = Rendered("view.png");
    ASSERT_EQ(picture.size(), QSize(300, 300));
    for (int col = 0; col < 10; ++col)
      for (int row = 0; row < 10; ++row)
        ASSERT_EQ(
            SquareDiffers(picture, 30 * col, 30 * row, TilePicture(CodeAt(level, c.px - 4 + col, c.py - 4 + row))), "")
            << "position (" << col << ", " << row << ")";
    // Fixes the player at position (4, 4), 4 * 30 = 120 pixels in, without going through CodeAt.
    EXPECT_EQ(SquareDiffers(picture, 120, 120, TilePicture(rules::Player)), "");
  }
}

TEST(RenderCommandTest, OtherSetAndNamesByTheOldRules) {
  GameFolder folder;
  folder.WriteGoodSet();
  std::vector<std::string> lines = GameFolder::StandardSetLines();
  lines[3 - 1 + rules::Wall] = "NIGHT\\WALL.BMP";  // as an old set would name it
  folder.WriteText("night.wbx", lines);
  // The wall's file holds the key's picture, so a render that fell back on the standard wall would
  // fail at cell (0, 0).
  folder.WritePicture("night/wall.bmp", TilePicture(rules::Key));
  Corners().WriteTo(folder.path() / "corners.lvl");
  const auto r = RunTool({"render", "corners.lvl", "--set", "night.wbx", "--out", "night.png"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(SquareDiffers(Rendered("night.png"), 0, 0, TilePicture(rules::Key)), "");
}

// As in the game, a picture that cannot be loaded draws nothing: its cells
// keep what the picture held before, black here.
TEST(RenderCommandTest, MissingTilePictureIsToldAndLeavesItsCellsBlack) {
  GameFolder folder;
  folder.WriteGoodSet();
  folder.Remove("t7.bmp");
  Corners().WriteTo(folder.path() / "corners.lvl");
  const auto r = RunTool({"render", "corners.lvl", "--out", "corners.png"});
  // A missing tile is a warning and not a failure: the status stays 0 and the picture is still
  // written.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("warning: Can't load the picture \"t7.bmp\": File not found"), std::string::npos) << r.err;
  const QImage picture = Rendered("corners.png");
  // The first and last pixels of the snail's cell, (1470, 1500) and (1499, 1529). The player in
  // the next cell shows that drawing went on after the missing tile.
  EXPECT_EQ(picture.pixel(49 * 30, 50 * 30), qRgb(0, 0, 0));
  EXPECT_EQ(picture.pixel(49 * 30 + 29, 50 * 30 + 29), qRgb(0, 0, 0));
  EXPECT_EQ(SquareDiffers(picture, 50 * 30, 50 * 30, TilePicture(rules::Player)), "");
}

TEST(RenderCommandTest, UsageErrors) {
  GameFolder folder;
  folder.WriteGoodSet();
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"render"},
                                             {"render", "level01.lvl"},
                                             {"render", "--out", "x.png"},
                                             {"render", "level01.lvl", "--out"},
                                             {"render", "level01.lvl", "level02.lvl", "--out", "x.png"},
                                             {"render", "level01.lvl", "--set", "--out", "x.png"},
                                             {"render", "level01.lvl", "--out", "x.png", "--out", "y.png"},
                                             {"render", "level01.lvl", "--zoom", "--out", "x.png"}}) {
    // Status 2 and the bare usage text set a wrong command line apart from a well-formed one that
    // fails, which gives 1 and an "error:" line.
    const auto r = RunTool(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_EQ(r.err, "usage: woolbix-tool render LEVEL [--set GFXFILE] [--view] --out FILE.png\n");
    EXPECT_FALSE(std::filesystem::exists("x.png"));
  }
}

TEST(RenderCommandTest, FailuresWriteNoPicture) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> cases{
      {"no level", {"render", "nothere.lvl", "--out", "x.png"}, "error: nothere.lvl: File not found\n"},
      {"no set",
       {"render", "level01.lvl", "--set", "nothere.wbx", "--out", "x.png"},
       "error: nothere.wbx: File not found\n"},
      {"a short set",
       {"render", "level01.lvl", "--set", "short.wbx", "--out", "x.png"},
       "error: short.wbx: GFX.DAT is a pile of shite. Oh bugger.\n"},
      {"no folder to write in", {"render", "level01.lvl", "--out", "nothere/x.png"}, "error: nothere/x.png: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    folder.WriteGoodSet();
    folder.WriteText("short.wbx", {"one", "two"});
    const auto r = RunTool(c.args);
    EXPECT_EQ(r.status, 1);
    // Compared as a prefix, because the last row leaves the reason after the file's name open.
    EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
    EXPECT_FALSE(std::filesystem::exists("x.png"));
    // The folder named in --out must not be created for the picture's sake.
    EXPECT_FALSE(std::filesystem::exists("nothere"));
  }
  // No set is written here, so the default gfx.dat is missing. Its message differs from that of a
  // set named with --set, as it also tells the user where to run the tool.
  GameFolder empty;
  const auto r = RunTool({"render", "level01.lvl", "--out", "x.png"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "error: gfx.dat: File not found in the current folder (run in the game folder, or name a set with "
            "--set)\n");
}

}  // namespace

/*
 * Checks how the cells around the player become tiles on the screen, first as a list of draw calls
 * and then as pixels. The view is ten by ten positions of 30 pixels with the player at column 4,
 * row 4, so a cell at x is drawn at (x - PlayerX + 4) * 30. RedrawView compares the grid with the
 * ViewCache and sends only the differences to a canvas, so a test resets the cache before its
 * first redraw. The recording canvas keeps its draws until they are taken, while PlayAreaSurface
 * copies real pictures and reports the rectangles it touched.
 */
#include "frontend/logic/PlayAreaView.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "frontend/PlayAreaSurface.h"
#include "tests/support/GameFolder.h"

namespace frontend_test {

using testing_support::GameFolder;
using testing_support::SolidPicture;

namespace {

using frontend::ViewCache;

// One recorded DrawTile call; x and y are pixels within the view, not cells of the level.
struct Draw {
  int x;
  int y;
  int code;
  bool operator==(const Draw& o) const { return std::tie(x, y, code) == std::tie(o.x, o.y, o.code); }
};

// GoogleTest finds this through the namespace of Draw, so the two must stay together; without it a
// failure would print raw bytes.
void PrintTo(const Draw& d, std::ostream* os) { *os << "(" << d.x << ", " << d.y << ": " << d.code << ")"; }

class RecordingCanvas final : public frontend::TileCanvas {
 public:
  void DrawTile(std::int16_t x, std::int16_t y, std::uint8_t code) override { draws.push_back({x, y, code}); }
  // Leaves the list empty, so the next redraw is compared by itself.
  std::vector<Draw> Take() { return std::exchange(draws, {}); }
  std::vector<Draw> draws;
};

class PlayAreaViewTest : public ::testing::Test {
 protected:
  rules::GameState state;
  ViewCache cache;
  RecordingCanvas canvas;

  void PlaceBit(int x, int y, std::uint8_t code) { state.Grid(x, y) = code; }
  void PlacePlayer(int x, int y) {
    // The cell the player stood on before is not emptied; a test that moves the player has to do
    // that itself.
    state.PlayerX = static_cast<std::uint8_t>(x);
    state.PlayerY = static_cast<std::uint8_t>(y);
    state.Grid(x, y) = rules::Player;
  }
  int Redraw() { return frontend::RedrawView(state, cache, canvas); }
};

TEST_F(PlayAreaViewTest, AFreshCachePaintsAllPositionsColumnByColumnAroundThePlayer) {
  PlacePlayer(20, 30);
  PlaceBit(16, 26, rules::Wall);   // the top-left position
  PlaceBit(25, 35, rules::Sheep);  // the bottom-right one
  frontend::ResetViewCache(cache);
  EXPECT_EQ(Redraw(), 100);
  ASSERT_EQ(canvas.draws.size(), 100u);
  // Rows run fastest, so the draw for a position has the index column * 10 + row: the player at
  // column 4, row 4 is number 44, at 4 * 30 = 120 both ways.
  EXPECT_EQ(canvas.draws[0], (Draw{0, 0, rules::Wall}));
  EXPECT_EQ(canvas.draws[1], (Draw{0, 30, rules::Empty}));
  EXPECT_EQ(canvas.draws[10], (Draw{30, 0, rules::Empty}));
  EXPECT_EQ(canvas.draws[44], (Draw{120, 120, rules::Player}));
  EXPECT_EQ(canvas.draws[99], (Draw{270, 270, rules::Sheep}));
  canvas.Take();
  // Nothing changed: nothing is painted.
  EXPECT_EQ(Redraw(), 0);
  EXPECT_TRUE(canvas.draws.empty());
}

TEST_F(PlayAreaViewTest, ACreatureStepWhileThePlayerStandsPaintsTheTwoPositionsInvolved) {
  PlacePlayer(20, 20);
  PlaceBit(22, 21, rules::Sheep);
  frontend::ResetViewCache(cache);
  Redraw();
  canvas.Take();
  PlaceBit(22, 21, rules::Empty);
  PlaceBit(23, 21, rules::Sheep);
  EXPECT_EQ(Redraw(), 2);
  // Cell (22, 21) is at column 22 - 20 + 4 = 6, row 5, so pixel (180, 150); the sheep's new cell
  // is one tile to the right.
  EXPECT_EQ(canvas.Take(), (std::vector<Draw>{{180, 150, rules::Empty}, {210, 150, rules::Sheep}}));
}

TEST_F(PlayAreaViewTest, APlayerMoveOverOpenGroundPaintsOnlyWhereThePictureChanges) {
  PlacePlayer(20, 20);
  PlaceBit(22, 22, rules::Wall);
  frontend::ResetViewCache(cache);
  Redraw();
  canvas.Take();
  // One step right: the wall slides one position left, the player stays put.
  state.Grid(20, 20) = rules::Empty;
  PlacePlayer(21, 20);
  EXPECT_EQ(Redraw(), 2);
  // The wall at cell 22 moves from column 6 to column 5, as 22 - 21 + 4 = 5. The player is still
  // at (120, 120) and the cell left behind was drawn empty before, so neither needs painting.
  EXPECT_EQ(canvas.Take(), (std::vector<Draw>{{150, 180, rules::Wall}, {180, 180, rules::Empty}}));
}

TEST_F(PlayAreaViewTest, TheMarginFillsTheViewAtTheEdgesOfTheLevel) {
  struct Corner {
    int player;
    int firstLevelCell;  // the first position (col or row) inside the level
    int lastLevelCell;
  };
  for (const Corner& corner : {Corner{0, 4, 9}, Corner{50, 0, 4}}) {
    SCOPED_TRACE(corner.player);
    state = rules::GameState();
    // Level cells in view are walls, so the margin's Empty tells itself apart.
    for (int x = 0; x <= 50; ++x)
      for (int y = 0; y <= 50; ++y) state.Grid(x, y) = rules::Wall;
    PlacePlayer(corner.player, corner.player);
    // Without the reset the second corner would skip positions that were already empty for the
    // first, and the margin count would fall short.
    frontend::ResetViewCache(cache);
    Redraw();
    int margin = 0;
    for (const Draw& d : canvas.Take()) {
      const int col = d.x / 30;
      const int row = d.y / 30;
      const bool inLevel = col >= corner.firstLevelCell && col <= corner.lastLevelCell &&
                           row >= corner.firstLevelCell && row <= corner.lastLevelCell;
      if (!inLevel) {
        EXPECT_EQ(d.code, rules::Empty) << col << ", " << row;
        ++margin;
      }
    }
    // At 0 the level covers columns and rows 4 to 9, so 100 - 6 * 6 = 64 positions are margin; at
    // 50 it covers 0 to 4, so 100 - 5 * 5 = 75.
    EXPECT_EQ(margin, corner.player == 0 ? 64 : 75);
  }
}

TEST_F(PlayAreaViewTest, ClearingPaintsEveryPositionEmptyAndLeavesTheCacheAlone) {
  frontend::ResetViewCache(cache);
  frontend::ClearView(canvas);
  ASSERT_EQ(canvas.draws.size(), 100u);
  for (const Draw& d : canvas.draws) EXPECT_EQ(d.code, rules::Empty);
  EXPECT_EQ(canvas.draws[1], (Draw{0, 30, rules::Empty}));
  // The cache does not learn of the clearing. After a clear it has to be reset, or a redraw would
  // pass over positions whose code has not changed and leave them blank.
  for (std::uint8_t entry : cache.entries) EXPECT_EQ(entry, frontend::kMustDraw);
}

// The tests fill in tiles after area is made and read the result from surface, so area works on
// these very members. They are declared before it because members are built in that order.
class PlayAreaSurfaceTest : public ::testing::Test {
 protected:
  std::array<QImage, frontend::kTileCount> tiles;
  QImage surface = frontend::MakePlayAreaPicture(SolidPicture(300, 300, Qt::magenta));
  std::vector<QRect> damaged;
  frontend::PlayAreaSurface area{surface, tiles, [this](const QRect& r) { damaged.push_back(r); }};
};

TEST_F(PlayAreaSurfaceTest, CopiesATileAtItsOwnSizeClippedToTheSurface) {
  tiles[rules::Wall] = SolidPicture(30, 30, Qt::blue);
  tiles[rules::Sheep] = SolidPicture(45, 40, Qt::white);  // too big: drawn whole, clipped at the edge
  area.DrawTile(60, 90, rules::Wall);
  // The picture would reach to 315 by 310, but only 30 by 30 pixels fit on the 300 pixel surface,
  // and the damage reported is that clipped part.
  area.DrawTile(270, 270, rules::Sheep);
  EXPECT_EQ(surface.pixelColor(60, 90), QColor(Qt::blue));
  EXPECT_EQ(surface.pixelColor(89, 119), QColor(Qt::blue));
  // The first pixel to the right of the wall tile still has the background colour.
  EXPECT_EQ(surface.pixelColor(90, 119), QColor(Qt::magenta));
  EXPECT_EQ(surface.pixelColor(299, 299), QColor(Qt::white));
  EXPECT_EQ(damaged, (std::vector<QRect>{QRect(60, 90, 30, 30), QRect(270, 270, 30, 30)}));
}

TEST_F(PlayAreaSurfaceTest, AMissingPictureOrACodeOutsideTheTableDrawsNothing) {
  tiles[rules::Wall] = SolidPicture(30, 30, Qt::blue);
  // Only the wall was given a picture; the other entries are null images.
  area.DrawTile(0, 0, rules::Sheep);  // no picture
  area.DrawTile(30, 0, 11);
  area.DrawTile(60, 0, frontend::kMustDraw);
  EXPECT_EQ(surface.pixelColor(0, 0), QColor(Qt::magenta));
  // Each pixel looked at lies inside the square its tile would have covered.
  EXPECT_EQ(surface.pixelColor(45, 15), QColor(Qt::magenta));
  EXPECT_EQ(surface.pixelColor(75, 15), QColor(Qt::magenta));
  // With nothing drawn, no repaint may be asked for either.
  EXPECT_TRUE(damaged.empty());
}

}  // namespace
}  // namespace frontend_test

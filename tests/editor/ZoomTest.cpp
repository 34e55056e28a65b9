// The level at zooms below the tiles' own size: which zoom the keys and the
// window's first size give, where the mouse lands at each, and the tiles
// each cell shows there, through the real window and canvas.
#include <QTest>

#include "editor/CanvasZoom.h"
#include "tests/editor/EditorFixture.h"

namespace editor_testing {

namespace {

using editor::Cell;

TEST(CanvasZoomTest, TheKeysStepThroughTheZoomsAndAFitCountsFromWhereItIs) {
  struct Case {
    int from;
    int steps;
    int to;
  };
  for (const Case c : std::vector<Case>{
           {30, -1, 15},
           {15, -1, 10},
           {30, -2, 10},
           {10, -1, 10},  // the smallest step holds
           {30, 1, 60},
           {90, 1, 120},
           {120, 1, 120},
           {10, 2, 30},
           {13, 1, 15},
           {13, -1, 10},
           {40, -1, 30},
           {40, 1, 60},  // from a fit, the nearest step that way
           {8, -1, 8},
           {8, 1, 10},  // a fit below every step only grows
       })
    EXPECT_EQ(editor::StepZoom(c.from, c.steps), c.to) << c.from << " by " << c.steps;
}

TEST(CanvasZoomTest, TheOpeningZoomIsTheLargestStepThatShowsTheWholeLevelOrElseTheFit) {
  struct Case {
    QSize room;
    int opening;
    int fit;
  };
  for (const Case c : std::vector<Case>{
           {{1530, 1530}, 30, 30},
           {{1600, 1529}, 15, 29},  // a pixel short of 1x
           {{718, 700}, 10, 13},
           {{800, 765}, 15, 15},
           {{718, 479}, 9, 9},  // the window's first size: no step fits
           {{200, 100}, 7, 7},  // the fit goes no smaller
           {{9000, 9000}, 120, 120},
       }) {
    EXPECT_EQ(editor::OpeningZoom(c.room), c.opening) << c.room.width() << " x " << c.room.height();
    EXPECT_EQ(editor::FitZoom(c.room), c.fit) << c.room.width() << " x " << c.room.height();
  }
  EXPECT_EQ(editor::ZoomName(10), QStringLiteral("1/3"));
  EXPECT_EQ(editor::ZoomName(15), QStringLiteral("1/2"));
  EXPECT_EQ(editor::ZoomName(60), QStringLiteral("2x"));
  EXPECT_EQ(editor::ZoomName(9), QStringLiteral("30%"));
}

// A tile that nearest-pixel shrinking, a shifted block or a flip would each
// show: red alternates pixel by pixel, green grows to the right, blue downwards.
QImage Checkered(int code) {
  QImage tile(editor::kTilePixels, editor::kTilePixels, QImage::Format_RGB32);
  for (int x = 0; x < tile.width(); ++x)
    for (int y = 0; y < tile.height(); ++y) tile.setPixel(x, y, qRgb(20 * code + 60 * ((x + y) % 2), 8 * x, 8 * y));
  return tile;
}

QRgb BlockAverage(const QImage& tile, int x, int y, int by) {
  int red = 0, green = 0, blue = 0;
  for (int dx = 0; dx < by; ++dx)
    for (int dy = 0; dy < by; ++dy) {
      const QRgb p = tile.pixel(x * by + dx, y * by + dy);
      red += qRed(p);
      green += qGreen(p);
      blue += qBlue(p);
    }
  const double n = by * by;
  return qRgb(static_cast<int>(red / n + 0.5), static_cast<int>(green / n + 0.5), static_cast<int>(blue / n + 0.5));
}

int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST_F(EditorTest, TheWindowOpensWithTheWholeLevelInView) {
  const QScrollArea* scroll = window().findChild<QScrollArea*>(QStringLiteral("scroll"));
  const QSize room = scroll->maximumViewportSize();
  const int cell = window().Canvas()->CellPixels();
  EXPECT_EQ(cell, editor::OpeningZoom(room));
  EXPECT_LE(editor::kSide * cell, std::min(room.width(), room.height()));
  EXPECT_LT(cell, editor::kTilePixels);  // no laptop-sized window shows the whole level at 1x

  // The keys step from there, and Ctrl+0 comes back to the fit.
  QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(window().Canvas()->CellPixels(), 15);
  // The middle of the level stays in the middle of the view.
  const QPoint middle = window().Canvas()->mapTo(scroll->viewport(), window().Canvas()->CellRect({25, 25}).center());
  EXPECT_LE((middle - scroll->viewport()->rect().center()).manhattanLength(), 15);
  QTest::keyClick(&window(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(window().Canvas()->CellPixels(), 10);
  QTest::keyClick(&window(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(window().Canvas()->CellPixels(), editor::FitZoom(room));
}

TEST_F(EditorTest, AtEachSmallZoomTheMouseLaysTheCellUnderItAndLinesLandWhereDrawn) {
  struct Case {
    int cellPixels;
    QPoint point;
    Cell cell;
  };
  for (const Case c : std::vector<Case>{
           {10, {1, 0}, {0, 0}},
           {10, {9, 19}, {0, 1}},
           {10, {10, 20}, {1, 2}},
           {10, {509, 509}, {50, 50}},
           {15, {14, 15}, {0, 1}},
           {15, {764, 300}, {50, 20}},
           {7, {356, 7}, {50, 1}},
           {13, {26, 38}, {2, 2}},
       }) {
    editor::LevelCanvas* canvas = window().Canvas();
    canvas->SetCellPixels(c.cellPixels);
    ASSERT_EQ(canvas->size(), QSize(51 * c.cellPixels, 51 * c.cellPixels));
    window().NewLevel();
    PickCell(rules::Sheep);
    PickTool(editor::Tool::kPencil);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, c.point);
    EXPECT_EQ(canvas->CellAt(c.point), c.cell) << c.cellPixels << " at " << c.point.x() << "," << c.point.y();
    EXPECT_EQ(editor::CellAt(window().Level(), c.cell.x, c.cell.y), rules::Sheep)
        << c.cellPixels << " at " << c.point.x() << "," << c.point.y();
  }

  // A line and a fill at 1/3, between the points the mouse was at.
  window().Canvas()->SetCellPixels(10);
  EXPECT_EQ(window().Canvas()->CellAt({510, 0}), std::nullopt);  // past the level's edge
  window().NewLevel();
  PickCell(rules::Key);
  PickTool(editor::Tool::kLine);
  QTest::mousePress(window().Canvas(), Qt::LeftButton, {}, {31, 31});
  QTest::mouseMove(window().Canvas(), {75, 35});
  QTest::mouseRelease(window().Canvas(), Qt::LeftButton, {}, {75, 35});
  LevelRows rows;
  for (int x = 3; x <= 7; ++x) rows.at(x, 3) = 'k';
  PickCell(rules::Wall);
  PickTool(editor::Tool::kFill);
  QTest::mouseClick(window().Canvas(), Qt::LeftButton, {}, {45, 45});  // the ground inside the walls
  for (int x = 1; x < editor::kSide - 1; ++x)
    for (int y = 1; y < editor::kSide - 1; ++y)
      if (rows.at(x, y) == '.') rows.at(x, y) = '#';
  EXPECT_EQ(window().Level().bytes, rows.Compiled());
}

TEST_F(EditorTest, AtOneHalfAndOneThirdEachCellShowsItsTileAveragedSquareBySquare) {
  for (int code = 0; code < editor::kCellKinds; ++code)
    folder.WritePicture("t" + std::to_string(code) + ".bmp", Checkered(code));
  window().ChooseSet("gfx.dat");
  PickCell(rules::Sheep);
  Click({12, 30});
  for (const int by : {2, 3}) {
    editor::LevelCanvas* canvas = window().Canvas();
    canvas->SetCellPixels(editor::kTilePixels / by);
    for (const auto& [cell, code] : std::vector<std::pair<Cell, int>>{
             {{0, 0}, rules::Wall}, {{7, 9}, rules::Empty}, {{12, 30}, rules::Sheep}, {{50, 50}, rules::Wall}}) {
      const QImage shown = canvas->grab(canvas->CellRect(cell)).toImage();
      ASSERT_EQ(shown.size(), QSize(editor::kTilePixels / by, editor::kTilePixels / by));
      int worst = 0;
      for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
          worst = std::max(worst, Distance(shown.pixel(x, y), BlockAverage(Checkered(code), x, y, by)));
      EXPECT_LE(worst, 1) << "1/" << by << ", cell " << cell.x << "," << cell.y;
    }
  }
}

}  // namespace

}  // namespace editor_testing

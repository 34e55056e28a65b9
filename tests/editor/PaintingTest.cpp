// Painting a level with the mouse through the real window, each tool once,
// and the undo stack over what was painted.
#include <QTest>

#include "tests/editor/EditorFixture.h"
#include "tests/support/TestFiles.h"

namespace editor_testing {

namespace {

using editor::Cell;
using editor::Tool;

// Every tool and both buttons, and what the text of the result holds.
class PaintingTest : public EditorTest {
 protected:
  void Stroke(int code, Tool tool, Cell from, Cell to, Qt::MouseButton button = Qt::LeftButton) {
    PickCell(code);
    PickTool(tool);
    if (from == to)
      Click(from, button);
    else
      Drag(from, to, button);
  }

  LevelRows Paint() {
    LevelRows rows;
    Stroke(rules::Sheep, Tool::kPencil, {3, 3}, {3, 3});
    rows.at(3, 3) = 's';
    // A pencil dragged across cells between two mouse events leaves no gap.
    Stroke(rules::Wall, Tool::kPencil, {5, 5}, {9, 5});
    for (int x = 5; x <= 9; ++x) rows.at(x, 5) = '#';
    Stroke(rules::Door, Tool::kRectangle, {14, 13}, {10, 10});
    for (int x = 10; x <= 14; ++x) rows.at(x, 10) = rows.at(x, 13) = 'D';
    for (int y = 11; y <= 12; ++y) rows.at(10, y) = rows.at(14, y) = 'D';
    Stroke(rules::Key, Tool::kLine, {20, 5}, {24, 9});
    for (int i = 0; i <= 4; ++i) rows.at(20 + i, 5 + i) = 'k';
    Stroke(rules::Snail, Tool::kFill, {12, 11}, {12, 11});
    for (int x = 11; x <= 13; ++x) rows.at(x, 11) = rows.at(x, 12) = 'S';
    // The right button lays open ground.
    Stroke(rules::Sheep, Tool::kPencil, {25, 25}, {25, 25}, Qt::RightButton);
    rows.at(25, 25) = '.';
    Stroke(rules::Player, Tool::kPencil, {30, 30}, {30, 30});
    rows.at(30, 30) = '@';
    return rows;
  }
};

TEST_F(PaintingTest, WhatIsPaintedWithTheMouseSavesAsItsCompiledText) {
  LevelRows rows = Paint();
  window().NeededBox()->setValue(3);
  rows.needed = 3;

  ASSERT_TRUE(window().SaveLevel(folder.path() / "painted.lvl"));
  ASSERT_TRUE(window().SaveLevel(folder.path() / "painted.txt"));
  EXPECT_EQ(testing_support::ReadFile(folder.path() / "painted.lvl"), rows.Compiled());
  EXPECT_EQ(testing_support::ReadFile(folder.path() / "painted.txt"), rows.Text());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(window().isWindowModified());
  EXPECT_EQ(window().CountsLabel()->text(), QStringLiteral("1 sheep of 255, 6 snails of 255"));
}

TEST_F(PaintingTest, UndoTakesBackOneStrokeAtATimeAndRedoPutsThemBack) {
  const std::string blank = window().Level().bytes;
  LevelRows rows = Paint();
  window().NeededBox()->setValue(2);
  window().NeededBox()->setValue(4);  // one step with the one before
  rows.needed = 4;
  const std::string painted = rows.Compiled();
  ASSERT_EQ(window().Level().bytes, painted);
  EXPECT_EQ(window().UndoStack().count(), 8) << "seven strokes and the sheep needed";
  EXPECT_TRUE(window().isWindowModified());

  window().UndoStack().undo();
  EXPECT_EQ(window().NeededBox()->value(), 0);
  window().UndoStack().undo();
  EXPECT_EQ(window().Level().bytes[editor::CellOffset(30, 30)], rules::Empty) << "the last stroke undone";
  while (window().UndoStack().canUndo()) window().UndoStack().undo();
  EXPECT_EQ(window().Level().bytes, blank);
  EXPECT_FALSE(window().isWindowModified());
  while (window().UndoStack().canRedo()) window().UndoStack().redo();
  EXPECT_EQ(window().Level().bytes, painted);
  EXPECT_EQ(window().NeededBox()->value(), 4);
}

TEST_F(PaintingTest, LoaderFaultsShowAsTheyArePaintedAndPointAtTheirCell) {
  // No player, and a sheep where the player then starts.
  PickCell(rules::Empty);
  Click({25, 25});
  PickCell(rules::Sheep);
  Click({0, 1});
  ASSERT_EQ(window().Findings().size(), 1u);
  EXPECT_TRUE(window().Findings()[0].fault);
  EXPECT_EQ(window().Findings()[0].cells, (std::vector<Cell>{{0, 1}}));
  EXPECT_TRUE(window().FindingList()->item(0)->text().startsWith(QStringLiteral("Error: ")));
  window().UndoStack().undo();
  EXPECT_TRUE(window().Findings().empty());
}

}  // namespace

}  // namespace editor_testing

/*
 * Drives the editor window as a person would and builds the result to hold it against. Clicks and
 * drags go to the window as mouse events at the centres of cells, while a test makes the same
 * changes in rows of text, which the tool's parser compiles into level bytes.
 */
#include "tests/editor/EditorFixture.h"

#include <QTest>

#include "tools/woolbix-tool/LevelText.h"

namespace editor_testing {

LevelRows::LevelRows() {
  const std::string wall(editor::kSide, '#');
  const std::string inside = "#" + std::string(editor::kSide - 2, '.') + "#";
  rows.assign(editor::kSide, inside);
  rows.front() = wall;
  rows.back() = wall;
  at(25, 25) = '@';
}

std::string LevelRows::Text() const {
  std::string text = "needed " + std::to_string(needed) + "\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

std::string LevelRows::Compiled() const { return tool::ParseLevelText(Text(), "expected"); }

EditorTest::EditorTest() {
  folder.WriteGraphicsSet();
  // The window is the last member declared, so it is destroyed before the boxes it was given and
  // before the folder.
  window_ = std::make_unique<editor::EditorWindow>(boxes);
  window_->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

EditorTest::~EditorTest() = default;

void EditorTest::PickCell(int code) { QTest::mouseClick(window_->PaletteButton(code), Qt::LeftButton); }

void EditorTest::PickTool(editor::Tool tool) { QTest::mouseClick(window_->ToolButton(tool), Qt::LeftButton); }

void EditorTest::Click(editor::Cell cell, Qt::MouseButton button) {
  QTest::mouseClick(window_->Canvas(), button, {}, window_->Canvas()->CellRect(cell).center());
}

void EditorTest::Drag(editor::Cell from, editor::Cell to, Qt::MouseButton button) {
  editor::LevelCanvas* canvas = window_->Canvas();
  QTest::mousePress(canvas, button, {}, canvas->CellRect(from).center());
  // One move straight to the end: the cells between get no event, so filling them is left to the
  // canvas.
  QTest::mouseMove(canvas, canvas->CellRect(to).center());
  QTest::mouseRelease(canvas, button, {}, canvas->CellRect(to).center());
}

}  // namespace editor_testing

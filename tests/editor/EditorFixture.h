// The editor's window opened in a game folder of the test's own, painted on
// through the mouse, its boxes answered by a recorder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/EditorWindow.h"
#include "tests/support/FakeMessageBoxes.h"
#include "tests/support/GameFolder.h"

namespace editor_testing {

// A level text as rows a test can change cell by cell: "needed N", then the
// 51 rows of the blank level (walls round the edge, the player in the middle).
struct LevelRows {
  int needed = 0;
  std::vector<std::string> rows;
  LevelRows();
  char& at(int x, int y) { return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
  std::string Text() const;
  // The level file that compiling the text gives.
  std::string Compiled() const;
};

class EditorTest : public testing::Test {
 protected:
  EditorTest();
  ~EditorTest() override;

  editor::EditorWindow& window() { return *window_; }
  void PickCell(int code);
  void PickTool(editor::Tool tool);
  void Click(editor::Cell cell, Qt::MouseButton button = Qt::LeftButton);
  void Drag(editor::Cell from, editor::Cell to, Qt::MouseButton button = Qt::LeftButton);

  testing_support::GameFolder folder;
  testing_support::FakeMessageBoxes boxes;

 private:
  std::unique_ptr<editor::EditorWindow> window_;
};

}  // namespace editor_testing

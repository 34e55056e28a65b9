// The changes an author makes, each one step of the undo stack: cells
// painted by one stroke of a tool, and the sheep needed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QUndoCommand>

#include "editor/LevelDocument.h"
#include "editor/Shapes.h"

namespace editor {

// Told after every change, done or undone.
using LevelChanged = std::function<void()>;

struct CellChange {
  Cell cell;
  std::uint8_t before = 0;
  std::uint8_t after = 0;
};

// The changes that painting `code` on `cells` makes: none for a cell that
// already holds it, one for each other cell however often it is named.
std::vector<CellChange> PaintChanges(const LevelDocument& level, const std::vector<Cell>& cells, std::uint8_t code);

class CellsEdit final : public QUndoCommand {
 public:
  CellsEdit(LevelDocument& level, std::vector<CellChange> changes, const QString& text, LevelChanged changed);
  void undo() override;
  void redo() override;

 private:
  LevelDocument& level_;
  std::vector<CellChange> changes_;
  LevelChanged changed_;
};

// Steps of the same spin box run together into one.
class NeededEdit final : public QUndoCommand {
 public:
  NeededEdit(LevelDocument& level, std::uint8_t after, LevelChanged changed);
  void undo() override;
  void redo() override;
  int id() const override { return 1; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  LevelDocument& level_;
  std::uint8_t before_;
  std::uint8_t after_;
  LevelChanged changed_;
};

}  // namespace editor

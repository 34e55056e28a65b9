/*
 * Works out which cells a stroke really alters and wraps them, or a new sheep count, in commands
 * for the undo stack. Both commands write straight into the level and then call changed_, so a
 * listener hears of undo and redo alike.
 */
#include "editor/LevelEdits.h"

#include <array>

namespace editor {

std::vector<CellChange> PaintChanges(const LevelDocument& level, const std::vector<Cell>& cells, std::uint8_t code) {
  std::array<bool, kSide * kSide> taken{};
  std::vector<CellChange> changes;
  for (const Cell c : cells) {
    if (!InLevel(c)) continue;
    bool& seen = taken[static_cast<std::size_t>(c.x * kSide + c.y)];
    const std::uint8_t before = CellAt(level, c.x, c.y);
    // The level stays untouched here, so a cell listed twice would look changeable both times;
    // seen drops the repeat.
    if (seen || before == code) continue;
    seen = true;
    changes.push_back({c, before, code});
  }
  return changes;
}

CellsEdit::CellsEdit(LevelDocument& level, std::vector<CellChange> changes, const QString& text, LevelChanged changed)
    : QUndoCommand(text), level_(level), changes_(std::move(changes)), changed_(std::move(changed)) {}

void CellsEdit::undo() {
  for (auto c = changes_.rbegin(); c != changes_.rend(); ++c) SetCell(level_, c->cell.x, c->cell.y, c->before);
  changed_();
}

void CellsEdit::redo() {
  for (const CellChange& c : changes_) SetCell(level_, c.cell.x, c.cell.y, c.after);
  changed_();
}

NeededEdit::NeededEdit(LevelDocument& level, std::uint8_t after, LevelChanged changed)
    : QUndoCommand(QStringLiteral("Sheep needed")),
      level_(level),
      before_(SheepNeeded(level)),
      after_(after),
      changed_(std::move(changed)) {}

void NeededEdit::undo() {
  SetSheepNeeded(level_, before_);
  changed_();
}

void NeededEdit::redo() {
  SetSheepNeeded(level_, after_);
  changed_();
}

// Qt passes the newer command when the ids match. before_ stays: 3 to 4 merged with 4 to 3 ends
// where it began, and the obsolete step leaves the stack.
bool NeededEdit::mergeWith(const QUndoCommand* other) {
  after_ = static_cast<const NeededEdit*>(other)->after_;
  setObsolete(after_ == before_);
  return true;
}

}  // namespace editor

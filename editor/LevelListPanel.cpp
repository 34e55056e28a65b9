/*
 * Shows the level list as a table and edits it in memory until it is saved. The edits change
 * entries_, and Show then makes rows_ and the table anew from it, so a table row and an entry
 * share one index. The buttons call the public methods through Guard, which hands their errors to
 * OnError.
 */
#include "editor/LevelListPanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "frontend/logic/GraphicsSetLines.h"
#include "platform/ByteFile.h"
#include "platform/FileNames.h"
#include "platform/IoError.h"
#include "platform/SafeWrite.h"
#include "platform/qt/TextConversion.h"

namespace editor {

LevelListPanel::LevelListPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("levelList"));
  auto* layout = new QVBoxLayout(this);
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  layout->addWidget(status_);
  table_ = new QTableWidget(0, 4, this);
  table_->setHorizontalHeaderLabels(
      {QStringLiteral("Level"), QStringLiteral("File"), QStringLiteral("Password"), QStringLiteral("Note")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(table_, 1);
  auto* buttons = new QHBoxLayout;
  add_ = new QPushButton(QStringLiteral("&Add this level"), this);
  remove_ = new QPushButton(QStringLiteral("Re&move"), this);
  up_ = new QPushButton(QStringLiteral("U&p"), this);
  down_ = new QPushButton(QStringLiteral("Dow&n"), this);
  save_ = new QPushButton(QStringLiteral("Save the &list"), this);
  for (QPushButton* b : {add_, remove_, up_, down_, save_}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(add_, &QPushButton::clicked, this, [this] {
    Guard([this] {
      if (LevelToAdd) Add(LevelToAdd());
    });
  });
  // currentRow is -1 when no row is current; RemoveAt and Move turn that away and change nothing.
  connect(remove_, &QPushButton::clicked, this, [this] { Guard([this] { RemoveAt(table_->currentRow()); }); });
  connect(up_, &QPushButton::clicked, this, [this] { Guard([this] { Move(table_->currentRow(), -1); }); });
  connect(down_, &QPushButton::clicked, this, [this] { Guard([this] { Move(table_->currentRow(), 1); }); });
  connect(save_, &QPushButton::clicked, this, [this] { Guard([this] { Save(); }); });
}

// Qt does not support exceptions that leave a slot, so a button's errors end here. Code that calls
// the public methods itself gets them unguarded.
void LevelListPanel::Guard(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& e) {
    if (OnError) OnError(e);
  }
}

void LevelListPanel::Load(const std::string& setFile) {
  entries_.clear();
  modified_ = false;
  listFile_.clear();
  try {
    // listFile_ is set before the list is read. If only the list fails, its name stays and Show
    // leaves adding and saving enabled; if the set fails, the name is empty and both are disabled.
    listFile_ = frontend::ReadGraphicsSetLines(setFile).LevelListFileName;
    entries_ = ReadListEntries(platform::ReadWholeFile(platform::ResolveFileName(listFile_)));
    status_->setText(QStringLiteral("The level list %1").arg(platform::FromFileName(listFile_)));
  } catch (const std::exception& e) {
    status_->setText(QStringLiteral("No level list to show: ") + platform::FromDataText(platform::UserMessage(e)));
  }
  Show();
}

void LevelListPanel::Add(const std::string& name) {
  if (name.empty()) return;
  entries_.push_back({name, false});
  modified_ = true;
  Show();
  table_->selectRow(static_cast<int>(entries_.size()) - 1);
}

void LevelListPanel::RemoveAt(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= entries_.size()) return;
  entries_.erase(entries_.begin() + row);
  modified_ = true;
  Show();
  // Selects the entry that moved up into the gap, or the new last one: taking row 2 out of three
  // selects row 1. An emptied list gives -1, which is no row.
  table_->selectRow(std::min(row, static_cast<int>(entries_.size()) - 1));
}

void LevelListPanel::Move(int row, int by) {
  const int to = row + by;
  // row is tested as well as to: with no current row, -1 moved down by 1 gives 0, which alone
  // would pass.
  if (row < 0 || to < 0 || static_cast<std::size_t>(row) >= entries_.size() ||
      static_cast<std::size_t>(to) >= entries_.size())
    return;
  std::swap(entries_[static_cast<std::size_t>(row)], entries_[static_cast<std::size_t>(to)]);
  modified_ = true;
  Show();
  table_->selectRow(to);
}

void LevelListPanel::Save() {
  if (listFile_.empty()) return;
  // Each line gets the line end the game reads; an entry that ended in LF alone is a line of its own now.
  for (ListEntry& e : entries_) e.lfAlone = false;
  platform::WriteFileSafely(platform::ResolveFileName(listFile_), ListBytes(entries_));
  // Reached only when the write did not throw, so a failed save does not clear the mark of unsaved
  // changes.
  modified_ = false;
  // Entries once joined by LF may be levels now, which shifts the numbers and passwords after
  // them.
  Show();
  status_->setText(QStringLiteral("The level list %1, saved").arg(platform::FromFileName(listFile_)));
}

void LevelListPanel::Show() {
  rows_ = DescribeList(entries_);
  table_->setRowCount(static_cast<int>(rows_.size()));
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const ListRow& r = rows_[i];
    const int row = static_cast<int>(i);
    const QStringList cells{r.level > 0 ? QString::number(r.level) : QStringLiteral("-"),
                            platform::FromDataText(r.name), platform::FromDataText(r.password),
                            platform::FromDataText(r.note)};
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (r.fault) item->setForeground(QColor(Qt::red));
      // The table owns the new item and deletes the one it replaces.
      table_->setItem(row, c, item);
    }
  }
  table_->resizeColumnsToContents();
  save_->setEnabled(!listFile_.empty());
  add_->setEnabled(!listFile_.empty());
}

}  // namespace editor

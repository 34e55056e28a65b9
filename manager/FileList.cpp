#include "manager/FileList.h"

#include <QDir>
#include <QItemSelectionModel>

#include "manager/ListItems.h"

namespace woolart {

FileList::FileList(QWidget* parent, QStringList mask)
    : QListView(parent), mask_(std::move(mask)), directory_(QDir::currentPath()) {
  setModel(&model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  pickConnection_ = connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { PickChanged(); });
}

// Nothing may be raised while the list goes: the window it reports to is
// already gone by then.
FileList::~FileList() {
  disconnect(pickConnection_);
  OnChange = nullptr;
}

void FileList::SetDirectory(const QString& directory) {
  if (directory == directory_) return;
  directory_ = directory;
  if (filled_) Read();
}

void FileList::showEvent(QShowEvent* event) {
  QListView::showEvent(event);
  if (!filled_) Read();
}

// Only reading the list again empties the pick, as on the old platform: a
// click on no entry, or Ctrl with a click or Space, would otherwise leave
// nothing picked and "&Use it" doing nothing without a word.
QItemSelectionModel::SelectionFlags FileList::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  const QItemSelectionModel::SelectionFlags flags = QListView::selectionCommand(index, event);
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
    return selectionModel()->isSelected(index) ? QItemSelectionModel::NoUpdate
                                               : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  return flags;
}

// The mask matches without regard to case, as it did on the old platform,
// where names had no case: "*.wbx" offers SET.WBX as well. Hidden files are
// left out, as the old list left out files marked hidden.
void FileList::Read() {
  filled_ = true;
  const QDir directory(directory_);
  const QStringList names = directory.entryList(mask_, QDir::Files, QDir::Name | QDir::IgnoreCase);
  {
    const QSignalBlocker quiet(selectionModel());
    model_.clear();
    for (const QString& name : names) model_.appendRow(PathItem(name, directory.filePath(name)).release());
  }
  picked_.clear();
  RaiseChange();
}

void FileList::PickChanged() {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  const QString picked = selected.isEmpty() ? QString() : PathOf(selected.first());
  if (picked == picked_) return;
  picked_ = picked;
  RaiseChange();
}

void FileList::RaiseChange() {
  if (OnChange) OnChange();
}

}  // namespace woolart

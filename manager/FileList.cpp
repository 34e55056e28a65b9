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

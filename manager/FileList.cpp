#include "manager/FileList.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <QColor>
#include <QDir>
#include <QFont>
#include <QItemSelectionModel>
#include <QRegularExpression>

#include "manager/InstallSet.h"
#include "manager/ListItems.h"
#include "platform/FileNames.h"
#include "platform/FolderEntries.h"
#include "platform/qt/TextConversion.h"

namespace woolart {

namespace {

struct Entry {
  QString shown;
  std::string name;
};

bool IsRegularFile(const std::string& path, platform::SysCalls& sys) {
  struct stat info {};
  return sys.Stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The directory's files that the mask matches, hidden ones left out, by
// their names as bytes: Qt's own listing leaves out a name that is not
// UTF-8, and a set written on the old platform has code page 1252 names.
std::vector<Entry> MatchingFiles(const std::string& directory, const QStringList& mask, platform::SysCalls& sys) {
  std::vector<QRegularExpression> patterns;
  for (const QString& pattern : mask)
    patterns.emplace_back(QRegularExpression::wildcardToRegularExpression(pattern),
                          QRegularExpression::CaseInsensitiveOption);
  std::vector<Entry> entries;
  for (const std::string& name : platform::FolderEntryNames(directory, sys)) {
    if (name.front() == '.') continue;
    // Shown readably: as UTF-8 where it is that, otherwise as code page 1252.
    const QString shown = platform::FromDataText(name);
    const bool matches = std::any_of(patterns.begin(), patterns.end(),
                                     [&shown](const QRegularExpression& p) { return p.match(shown).hasMatch(); });
    if (matches && IsRegularFile(FileInDirectory(directory, name), sys)) entries.push_back(Entry{shown, name});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    const int order = QString::compare(a.shown, b.shown, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.name < b.name;
  });
  return entries;
}

}  // namespace

FileList::FileList(QWidget* parent, QStringList mask, platform::SysCalls& sys)
    : QListView(parent),
      sys_(sys),
      mask_(std::move(mask)),
      directory_(QDir::currentPath()),
      directoryPath_(platform::CurrentDirectory()) {
  if (directoryPath_.empty()) directoryPath_ = platform::ToFileName(directory_);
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

void FileList::SetDirectory(const QString& directory) { SetDirectoryPath(platform::ToFileName(directory)); }

void FileList::SetDirectoryPath(const std::string& path) {
  if (path == directoryPath_) return;
  directoryPath_ = path;
  directory_ = platform::FromFileName(path);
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
  Fill();
  picked_.clear();
  pickedPath_.clear();
  RaiseChange();
}

void FileList::Refresh() {
  if (!filled_) return;
  Fill();
  for (int row = 0; row < model_.rowCount(); ++row) {
    const QModelIndex index = model_.index(row, 0);
    if (PathBytesOf(index) != pickedPath_) continue;
    const QSignalBlocker quiet(selectionModel());
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return;
  }
  if (pickedPath_.empty()) return;
  picked_.clear();
  pickedPath_.clear();
  RaiseChange();
}

// The set in use is shown in italics and blue, its name alone telling nothing of it.
void FileList::Fill() {
  filled_ = true;
  const QDir directory(directory_);
  const QSignalBlocker quiet(selectionModel());
  model_.clear();
  for (const Entry& entry : MatchingFiles(directoryPath_, mask_, sys_)) {
    std::unique_ptr<QStandardItem> item = PathItem(entry.shown, directory.filePath(entry.shown));
    const std::string path = FileInDirectory(directoryPath_, entry.name);
    item->setData(QByteArray(path.data(), static_cast<qsizetype>(path.size())), kPathBytesRole);
    if (InUse && InUse(path)) {
      QFont marked = font();
      marked.setItalic(true);
      item->setFont(marked);
      item->setForeground(QColor(0, 0, 160));
      item->setToolTip(QStringLiteral("The set in use: the same bytes as gfx.dat"));
    }
    model_.appendRow(item.release());
  }
}

void FileList::PickChanged() {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  const QString picked = selected.isEmpty() ? QString() : PathOf(selected.first());
  const std::string pickedPath = selected.isEmpty() ? std::string() : PathBytesOf(selected.first());
  if (pickedPath == pickedPath_ && picked == picked_) return;
  picked_ = picked;
  pickedPath_ = pickedPath;
  RaiseChange();
}

void FileList::RaiseChange() {
  if (OnChange) OnChange();
}

}  // namespace woolart

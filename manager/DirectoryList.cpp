#include "manager/DirectoryList.h"

#include <cerrno>

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>

#include "manager/ListItems.h"
#include "platform/IoError.h"
#include "platform/qt/TextConversion.h"

namespace woolart {

namespace {

bool IsOnDrive(const QString& path, const QString& drive) {
  if (path == drive) return true;
  const QString prefix = drive.endsWith(QLatin1Char('/')) ? drive : drive + QLatin1Char('/');
  return path.startsWith(prefix);
}

// The directories from below the drive's root down to `directory`.
QStringList StepsBelow(const QString& drive, const QString& directory) {
  if (directory == drive) return {};
  return directory.mid(drive.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

void EnterDirectory(const QString& directory, const platform::SysCalls& sys) {
  if (sys.Chdir(platform::ToFileName(directory).c_str()) != 0)
    throw platform::IoError(platform::IoCodeFromErrno(errno), platform::ToFileName(directory));
}

}  // namespace

QString DriveOf(const QString& path) {
  const QStorageInfo volume(path);
  if (volume.isValid() && !volume.rootPath().isEmpty()) return QDir::cleanPath(volume.rootPath());
  return QDir::rootPath();
}

DirectoryList::DirectoryList(QWidget* parent, const platform::SysCalls& sys)
    : QTreeView(parent), sys_(sys), drive_(DriveOf(QDir::currentPath())), directory_(QDir::currentPath()) {
  setModel(&model_);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setIndentation(10);
  setUniformRowHeights(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  openConnection_ = connect(this, &QTreeView::activated, this, [this](const QModelIndex& index) {
    if (OnOpen) OnOpen(PathOf(index));
  });
  Rebuild();
}

DirectoryList::~DirectoryList() {
  disconnect(openConnection_);
  OnChange = nullptr;
  OnOpen = nullptr;
}

void DirectoryList::SetDirectory(const QString& directory) {
  const QString path = QDir::cleanPath(QDir(directory_).absoluteFilePath(directory));
  MoveTo(IsOnDrive(path, drive_) ? drive_ : DriveOf(path), path);
}

// Each drive keeps its own current directory, as drives did on the old
// platform, so going back to a drive finds the place left there.
void DirectoryList::SetDrive(const QString& drive) {
  if (drive == drive_) return;
  const auto last = lastDirectoryOn_.find(drive);
  const bool lastStillThere = last != lastDirectoryOn_.end() && QFileInfo(last->second).isDir();
  MoveTo(drive, lastStillThere ? last->second : drive);
}

void DirectoryList::MoveTo(const QString& drive, const QString& directory) {
  if (drive == drive_ && directory == directory_) return;
  EnterDirectory(directory, sys_);
  lastDirectoryOn_[drive_] = directory_;
  drive_ = drive;
  directory_ = directory;
  Rebuild();
  if (OnChange) OnChange();
}

// The root, each directory on the way down, the current one marked as open
// and picked, and its subdirectories below it; nothing else of the drive.
void DirectoryList::Rebuild() {
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  model_.clear();
  auto root = PathItem(drive_, drive_, open);
  QStandardItem* current = root.get();
  model_.appendRow(root.release());
  QString path = drive_;
  for (const QString& step : StepsBelow(drive_, directory_)) {
    path = QDir(path).filePath(step);
    auto item = PathItem(step, path, open);
    QStandardItem* next = item.get();
    current->appendRow(item.release());
    current = next;
  }
  const QDir here(directory_);
  const auto subdirectories =
      here.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : subdirectories) current->appendRow(PathItem(name, here.filePath(name), closed).release());
  expandAll();
  setCurrentIndex(current->index());
  scrollTo(current->index());
}

}  // namespace woolart

/*
 * Shows one drive's directories as a tree and moves the program's current directory along with it.
 * A change by path or by drive ends in MoveTo, which enters the directory, stores the new state,
 * rebuilds the tree and then raises OnChange. Paths are kept as bytes for the system calls and
 * become QString for display. Opening an entry only raises OnOpen; nothing moves until a setter is
 * called.
 */
#include "manager/DirectoryList.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include <QDir>
#include <QStorageInfo>
#include <QStyle>

#include "manager/ListItems.h"
#include "platform/FileNames.h"
#include "platform/FolderEntries.h"
#include "platform/IoError.h"
#include "platform/qt/TextConversion.h"

namespace woolart {

namespace {

bool IsOnDrive(const std::string& path, const std::string& drive) {
  if (path == drive) return true;
  // The added slash keeps /mnt/ab from counting as on the drive /mnt/a; the root / already ends in
  // one.
  return path.starts_with(drive.ends_with('/') ? drive : drive + '/');
}

std::vector<std::string> PartsOf(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at <= path.size()) {
    std::size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    // Drops the empty pieces that leading, doubled or trailing slashes give: "/a//b/" yields a and
    // b.
    if (slash > at) parts.push_back(path.substr(at, slash - at));
    at = slash + 1;
  }
  return parts;
}

// `path` taken from `base` when relative, with "." and ".." worked out by
// the names alone, as QDir::cleanPath does, but on bytes.
std::string CleanPath(const std::string& base, const std::string& path) {
  std::vector<std::string> kept;
  for (const std::string& part : PartsOf(path.starts_with('/') ? path : base + '/' + path)) {
    if (part == "..") {
      // A ".." at the root stays there. From /home/u, "../x/./y" becomes /home/x/y.
      if (!kept.empty()) kept.pop_back();
    } else if (part != ".") {
      kept.push_back(part);
    }
  }
  std::string clean;
  for (const std::string& part : kept) clean += '/' + part;
  return clean.empty() ? "/" : clean;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  return directory.ends_with('/') ? directory + name : directory + '/' + name;
}

void EnterDirectory(const std::string& directory, platform::SysCalls& sys) {
  if (sys.Chdir(directory.c_str()) != 0) throw platform::IoError(platform::IoCodeFromErrno(errno), directory);
}

}  // namespace

QString DriveOf(const QString& path) {
  const QStorageInfo volume(path);
  // Cleaned because drives are compared as plain strings in SetDrive and MoveTo.
  if (volume.isValid() && !volume.rootPath().isEmpty()) return QDir::cleanPath(volume.rootPath());
  return QDir::rootPath();
}

DirectoryList::DirectoryList(QWidget* parent, platform::SysCalls& sys)
    : QTreeView(parent), sys_(sys), drive_(DriveOf(QDir::currentPath())), directory_(platform::CurrentDirectory()) {
  if (directory_.empty()) directory_ = platform::ToFileName(QDir::currentPath());
  setModel(&model_);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  // Stops the user from folding a branch; expandAll in Rebuild still opens them.
  setItemsExpandable(false);
  setIndentation(10);
  setUniformRowHeights(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  openConnection_ = connect(this, &QTreeView::activated, this, [this](const QModelIndex& index) {
    if (OnOpen) OnOpen(PathBytesOf(index));
  });
  Rebuild();
}

DirectoryList::~DirectoryList() {
  // The QTreeView base is destroyed after this class's members, so a late signal must not reach
  // the lambda that reads OnOpen.
  disconnect(openConnection_);
  OnChange = nullptr;
  OnOpen = nullptr;
}

QString DirectoryList::Directory() const { return platform::FromFileName(directory_); }

void DirectoryList::SetDirectory(const QString& directory) { SetDirectoryPath(platform::ToFileName(directory)); }

void DirectoryList::SetDirectoryPath(const std::string& directory) {
  const std::string path = CleanPath(directory_, directory);
  // A path below the present drive keeps that drive, even if another file system is mounted there:
  // from /, a move to /mnt/usb stays on /. DriveOf is asked only for paths outside it.
  const bool onDrive = IsOnDrive(path, platform::ToFileName(drive_));
  MoveTo(onDrive ? drive_ : DriveOf(platform::FromFileName(path)), path);
}

// Each drive keeps its own current directory, as drives did on the old
// platform, so going back to a drive finds the place left there.
void DirectoryList::SetDrive(const QString& drive) {
  if (drive == drive_) return;
  const auto last = lastDirectoryOn_.find(drive);
  // The remembered directory may have been removed since, so it is checked again before use.
  const bool lastStillThere = last != lastDirectoryOn_.end() && IsDirectory(last->second);
  MoveTo(drive, lastStillThere ? last->second : platform::ToFileName(drive));
}

void DirectoryList::MoveTo(const QString& drive, const std::string& directory) {
  if (drive == drive_ && directory == directory_) return;
  // Comes first because it throws on failure, which leaves the members, the tree and the
  // remembered directories as they were.
  EnterDirectory(directory, sys_);
  // Must run before drive_ and directory_ are overwritten: it files the place being left under the
  // drive being left.
  lastDirectoryOn_[drive_] = directory_;
  drive_ = drive;
  directory_ = directory;
  Rebuild();
  if (OnChange) OnChange();
}

bool DirectoryList::IsDirectory(const std::string& path) const {
  struct stat info {};
  return sys_.Stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Shown readably (UTF-8 where the name is that, else code page 1252), in
// the order of what is shown without regard to case, the bytes breaking ties.
std::vector<std::string> DirectoryList::Subdirectories() const {
  std::vector<std::string> names = platform::FolderEntryNames(directory_, sys_);
  std::erase_if(names, [this](const std::string& name) { return !IsDirectory(JoinPath(directory_, name)); });
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int order = QString::compare(platform::FromDataText(a), platform::FromDataText(b), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
  });
  return names;
}

// The root, each directory on the way down, the current one marked as open
// and picked, and its subdirectories below it; nothing else of the drive.
void DirectoryList::Rebuild() {
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  model_.clear();
  std::string path = platform::ToFileName(drive_);
  auto root = PathBytesItem(drive_, path, open);
  QStandardItem* current = root.get();
  model_.appendRow(root.release());
  // With the drive /mnt and the directory /mnt/a/b this is "/a/b", giving the steps a and b. At
  // the drive's root it is empty, and the subdirectories hang directly from the root item.
  const std::string below = IsOnDrive(directory_, path) && directory_ != path ? directory_.substr(path.size()) : "";
  for (const std::string& step : PartsOf(below)) {
    path = JoinPath(path, step);
    auto item = PathBytesItem(platform::FromDataText(step), path, open);
    // The plain pointer is taken before release hands the item to its parent, and stays usable
    // while the model holds it.
    QStandardItem* next = item.get();
    current->appendRow(item.release());
    current = next;
  }
  for (const std::string& name : Subdirectories())
    current->appendRow(PathBytesItem(platform::FromDataText(name), JoinPath(directory_, name), closed).release());
  expandAll();
  setCurrentIndex(current->index());
  scrollTo(current->index());
}

}  // namespace woolart

// The directory tree of one drive, from its root down to the current
// directory and the subdirectories of that.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QStandardItemModel>
#include <QString>
#include <QTreeView>

#include "platform/SysCalls.h"

namespace woolart {

class DirectoryList final : public QTreeView {
 public:
  // Starts at the program's current directory, on its drive; moves through
  // the system calls given.
  explicit DirectoryList(QWidget* parent, platform::SysCalls& sys = platform::RealSysCalls());
  ~DirectoryList() override;

  // The current directory, a full path: as a text to show, and as the file
  // system's bytes, which is what reaches it when its name is not UTF-8.
  QString Directory() const;
  const std::string& DirectoryPath() const { return directory_; }
  // Moves there, making it the program's current directory as the old list
  // did; throws an IoError, and stays where it was, when that cannot be done.
  // A relative path is taken from the current directory.
  void SetDirectory(const QString& directory);
  void SetDirectoryPath(const std::string& directory);

  // The root of the drive the tree is shown for.
  const QString& Drive() const { return drive_; }
  // Moves to the directory last current on that drive, or to its root.
  void SetDrive(const QString& drive);

  // Raised when the current directory changes.
  std::function<void()> OnChange;
  // The user opened an entry (double click or Enter), given as its path's
  // bytes; moving there is left to the owner, so that a directory that
  // cannot be entered is reported.
  std::function<void(const std::string&)> OnOpen;

 protected:
  // The old list drew no expand marks: every directory shown is open.
  void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

 private:
  void MoveTo(const QString& drive, const std::string& directory);
  void Rebuild();
  bool IsDirectory(const std::string& path) const;
  // The subdirectories of the current one, hidden ones too, by name.
  std::vector<std::string> Subdirectories() const;

  platform::SysCalls& sys_;
  QString drive_;
  std::string directory_;
  std::map<QString, std::string> lastDirectoryOn_;
  QMetaObject::Connection openConnection_;
  QStandardItemModel model_;
};

// The root of the drive that holds `path`: the mounted file system it lies
// on, or its drive letter on Windows.
QString DriveOf(const QString& path);

}  // namespace woolart

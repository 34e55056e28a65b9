// The list of the graphics set files of one directory.
#pragma once

#include <functional>
#include <string>

#include <QListView>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

#include "platform/SysCalls.h"

namespace woolart {

class FileList final : public QListView {
 public:
  // Reads folders through the system calls given.
  FileList(QWidget* parent, QStringList mask, platform::SysCalls& sys = platform::RealSysCalls());
  ~FileList() override;

  // The directory listed, a full path.
  const QString& Directory() const { return directory_; }
  // Another directory becomes the one listed, read again with nothing picked;
  // its own directory changes nothing.
  void SetDirectory(const QString& directory);
  // The same, by the file system's bytes, for a name that is not UTF-8.
  void SetDirectoryPath(const std::string& path);
  // The picked file as directory and name, or empty when nothing is picked:
  // as shown, and as the bytes of its name, which is what opens it.
  const QString& FileName() const { return picked_; }
  const std::string& PickedPath() const { return pickedPath_; }

  // Reads the directory again, keeping the pick while its file is still
  // there; raises OnChange only when the pick is gone.
  void Refresh();

  // Raised when the pick changes and whenever the list is read, the first
  // filling included, which comes when the list is first shown.
  std::function<void()> OnChange;
  // Whether a file of the list is the set in use, to be marked: asked of each
  // file whenever the list is read.
  std::function<bool(const std::string& path)> InUse;

 protected:
  void showEvent(QShowEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

 private:
  void Read();
  void Fill();
  void PickChanged();
  void RaiseChange();

  platform::SysCalls& sys_;
  QStringList mask_;
  QString directory_;
  std::string directoryPath_;  // directory_ as the file system's bytes
  QString picked_;
  std::string pickedPath_;
  bool filled_ = false;
  QMetaObject::Connection pickConnection_;
  QStandardItemModel model_;
};

}  // namespace woolart

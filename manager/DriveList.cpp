/*
 * Fills a combo box with drive roots, sorted and without repeats. Each row shows the root with its
 * volume name but carries the bare root path as data. That data is what Drive returns and what
 * finds the starting row.
 */
#include "manager/DriveList.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace woolart {

namespace {

// What the old list showed as "c: [LABEL]".
QString DriveText(const QString& root) {
  const QString label = QStorageInfo(root).name();
  return label.isEmpty() ? root : root + QStringLiteral(" [") + label + QLatin1Char(']');
}

}  // namespace

QStringList MountedDrives() {
  QStringList roots;
#ifdef Q_OS_WIN
  for (const QFileInfo& drive : QDir::drives()) roots.append(QDir::cleanPath(drive.absolutePath()));
#else
  // Files mounted over files (as containers do for /etc/hosts) are no drives.
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
      roots.append(QDir::cleanPath(volume.rootPath()));
#endif
  roots.sort();
  // Several file systems can be mounted at the same point, which would list its root twice.
  roots.removeDuplicates();
  return roots;
}

QStringList OfferedDrives(QStringList mounted, const QString& current) {
  mounted.append(QDir::cleanPath(QDir::rootPath()));
  mounted.append(current);
  mounted.sort();
  mounted.removeDuplicates();
  return mounted;
}

DriveList::DriveList(QWidget* parent, const QStringList& drives, const QString& current) : QComboBox(parent) {
  for (const QString& root : OfferedDrives(drives, current)) addItem(DriveText(root), root);
  setCurrentIndex(findData(current));
  // Connected only after the rows are filled and the start is chosen, so neither of these raises
  // OnChange.
  changeConnection_ = connect(this, &QComboBox::currentIndexChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

DriveList::~DriveList() {
  disconnect(changeConnection_);
  OnChange = nullptr;
}

QString DriveList::Drive() const { return currentData().toString(); }

}  // namespace woolart

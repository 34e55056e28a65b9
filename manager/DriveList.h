// The drives of the machine: the mounted file systems on Linux and macOS, the
// drive letters on Windows.
#pragma once

#include <functional>

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace woolart {

class DriveList final : public QComboBox {
 public:
  // Offers OfferedDrives(drives, current), starting at `current`.
  DriveList(QWidget* parent, const QStringList& drives, const QString& current);
  ~DriveList() override;

  // The root path of the drive chosen.
  QString Drive() const;

  // Raised when the user picks another drive.
  std::function<void()> OnChange;

 private:
  QMetaObject::Connection changeConnection_;
};

// The roots of the drives the system reports, ready for use, in order.
QStringList MountedDrives();

// The drives to offer: those mounted, and always the root and the drive of
// the start folder, which a mount table need not list (in a chroot or a
// container the root is often no mount point at all). In order, each once.
QStringList OfferedDrives(QStringList mounted, const QString& current);

}  // namespace woolart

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
  // Offers `drives` (root paths), starting at `current`, which is offered
  // even when the system did not report it.
  DriveList(QWidget* parent, QStringList drives, const QString& current);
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

}  // namespace woolart

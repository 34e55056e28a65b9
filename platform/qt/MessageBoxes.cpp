/*
 * Shows a modal Qt message box, mapping the program's icon kinds to Qt's.
 */
#include "platform/qt/MessageBoxes.h"

#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::Icon ToQtIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Stop: return QMessageBox::Critical;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void RealMessageBoxes::Show(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) {
  QMessageBox box(ToQtIcon(icon), caption, text, QMessageBox::Ok, parent);
  // Without this Qt would guess the format and could render text that looks like HTML as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace platform

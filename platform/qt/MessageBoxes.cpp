/*
 * Shows modal Qt boxes built on the stack, so each call blocks in exec until the user answers.
 */
#include "platform/qt/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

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
  // Otherwise Qt guesses the format, and text that looks like markup would be rendered as such.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool RealMessageBoxes::Ask(QWidget* parent, const QString& caption, const QString& text, const QString& accept,
                           BoxIcon icon) {
  QMessageBox box(ToQtIcon(icon), caption, text, QMessageBox::Cancel, parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(accept, QMessageBox::AcceptRole);
  // Enter picks Cancel unless the user moves to the other button.
  box.setDefaultButton(QMessageBox::Cancel);
  box.exec();
  // Escape or closing the window counts as Cancel, so it gives false.
  return box.clickedButton() == yes;
}

}  // namespace platform

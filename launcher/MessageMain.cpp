// woolbix-message TITLE TEXT: shows a launcher's error in a message box, for
// a player who started the game from the menu and sees no terminal.
#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/qt/DisplayCheck.h"

int main(int argc, char** argv) {
  // Without a display there is no box to show, and the launcher has said it
  // on standard error already; Qt would abort.
  if (platform::UnreachableDisplay({}, platform::ProcessEnvironment())) return 1;
  QApplication application(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() != 3) return 2;
  QMessageBox::critical(nullptr, args.at(1), args.at(2));
  return 0;
}

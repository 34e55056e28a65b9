// woolbix-message TITLE TEXT: shows a launcher's error in a message box, for
// a player who started the game from the menu and sees no terminal.
#include <QApplication>
#include <QMessageBox>
#include <QString>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() != 3) return 2;
  QMessageBox::critical(nullptr, args.at(1), args.at(2));
  return 0;
}

// WOOLART, the graphics set manager: installs a graphics set as gfx.dat in the
// directory it was started in.
#include <QApplication>

#include "manager/Unit1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("woolart"));
  // Wayland compositors match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.woolbix.Woolart"));
  QApplication::setApplicationDisplayName(QString::fromLatin1(woolart::kApplicationTitle));
  platform::RealMessageBoxes boxes;
  woolart::TForm1 Form1(boxes);
  Form1.show();
  return QApplication::exec();
}

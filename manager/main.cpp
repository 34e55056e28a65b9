// WOOLART, the graphics set manager: installs a graphics set as gfx.dat in the
// directory it was started in.
#include <iostream>

#include <QApplication>
#include <QScreen>

#include "ProgramHelp.h"
#include "frontend/Settings.h"
#include "manager/OpeningZoom.h"
#include "manager/Unit1.h"
#include "platform/MachineLimits.h"
#include "platform/ProgramOptions.h"
#include "platform/qt/DisplayCheck.h"

int main(int argc, char** argv) {
  const platform::ProgramTexts texts{manual::kHelp, manual::kVersion};
  const std::span<char* const> arguments(argv + 1, argv + argc);
  platform::FailWritesPastTheFileSizeLimit();
  // An empty optional from these checks means go on; a value is the exit code and ends the program
  // here.
  if (const std::optional<int> code = platform::AnswerInformationOptions(arguments, texts, std::cout)) return *code;
  if (const std::optional<int> code = platform::RaiseOpenFileLimit("woolart", platform::kWindowProgramFiles, std::cerr))
    return *code;
  // Has to run before QApplication is made, whose constructor ends the process itself when it
  // cannot reach a display.
  if (const std::optional<int> code = platform::RefuseBeforeTheWindowSystem(arguments, "woolart", texts, std::cerr))
    return *code;
  QApplication application(argc, argv);
  // Built from argv again, not from `arguments`: QApplication takes out the options it knows, such
  // as -platform, and lowers argc to match.
  if (const std::optional<int> code = platform::RefuseArguments({argv + 1, argv + argc}, texts, std::cerr))
    return *code;
  QApplication::setApplicationName(QStringLiteral("woolart"));
  // Wayland compositors match the window to its menu entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.woolbix.Woolart"));
  QApplication::setApplicationDisplayName(QString::fromLatin1(woolart::kApplicationTitle));
  // Declared before Form1, which keeps a reference to it: locals go in reverse order, so the boxes
  // outlive the window.
  platform::RealMessageBoxes boxes;
  // Null when there is no screen; the window then opens at 1x.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int zoom = screen == nullptr
                       ? 1
                       : woolart::OpeningZoom(frontend::SettingsFilePath(), screen->availableGeometry().size(),
                                              screen->devicePixelRatio());
  woolart::TForm1 Form1(boxes, platform::RealSysCalls(), zoom);
  Form1.show();
  return QApplication::exec();
}

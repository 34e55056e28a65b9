// The game WOOLBIX: the application object with its title, the one window
// and its message loop.
#include <QApplication>

#include "frontend/BuiltInPictures.h"
#include "frontend/GameSession.h"
#include "frontend/GameSoundPlayers.h"
#include "frontend/Unit1.h"
#include "platform/Random.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/EventPump.h"
#include "platform/qt/MessageBoxes.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QString title = QString::fromLatin1(frontend::kApplicationTitle);
  QApplication::setApplicationName(title);
  QGuiApplication::setDesktopFileName(QStringLiteral("woolbix"));
  QApplication::setWindowIcon(frontend::ProgramIcon());

  platform::RealMessageBoxes boxes;
  platform::ErrorReport report(boxes, title);
  frontend::GameSoundPlayers sounds([&](const std::exception& error) { report.Report(nullptr, error); });
  platform::SystemClock clock;
  frontend::GameSession session(clock);

  frontend::TForm1 Form1(session, frontend::FormPlatform{boxes, sounds.munchies(), sounds.numnum(), sounds.woolbix(),
                                                         sounds.snailz(), platform::ProcessEventsExceptInput});
  Form1.show();
  return QApplication::exec();
}

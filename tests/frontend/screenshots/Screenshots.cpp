// Pictures of each screen of the game window, for a person to look at: run
// under a real X server (xvfb-run) in a game folder, it walks one game from
// the title to the final screen and saves what the screen shows at each step.
//
//   xvfb-run -s "-screen 0 1366x768x24" frontend_screenshots GAMEFOLDER OUTFOLDER
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "frontend/GameSession.h"
#include "frontend/GameSoundPlayers.h"
#include "frontend/Unit1.h"
#include "platform/Random.h"
#include "tests/support/FakeMessageBoxes.h"

namespace {

void Save(frontend::TForm1& form, const QString& folder, const char* name) {
  QTest::qWait(100);
  const QPixmap window = form.grab();
  window.save(folder + "/" + name + "-window.png");
  window.scaled(window.size() * 2).save(folder + "/" + name + "-window-x2.png");
  QScreen* screen = form.screen();
  screen->grabWindow(0).save(folder + "/" + name + "-screen.png");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s GAMEFOLDER OUTFOLDER\n", argv[0]);
    return 2;
  }
  const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
  std::filesystem::current_path(argv[1]);
  testing_support::FakeMessageBoxes boxes;
  boxes.print = true;  // a box met on the way is written out
  frontend::SilentSoundPlayer munchies, numnum, woolbix, snailz;
  platform::SystemClock clock;
  frontend::GameSession session(clock);
  frontend::TForm1 form(session, frontend::FormPlatform{boxes, munchies, numnum, woolbix, snailz, {}});
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  Save(form, out, "1-title");
  QTest::mouseClick(form.aboutbutton, Qt::LeftButton);
  Save(form, out, "2-about");
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  form.PasswordBox->setText(QStringLiteral("turnip"));
  QTest::mouseClick(form.playthegamebutton, Qt::LeftButton);
  Save(form, out, "3-intro");
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  Save(form, out, "4-play");
  for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
    QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(key));
  Save(form, out, "5-moved");
  // The window's own additions: the pause sign, a notice and the muted mark,
  // at the window's own size and at twice it.
  const auto press = [&form](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
  };
  press(Qt::Key_P);
  Save(form, out, "5a-paused");
  form.Choices().ToggleMute();
  Save(form, out, "5b-muted");
  form.Scaled().SetWindowZoom(2);
  Save(form, out, "5c-paused-2x");
  form.Choices().ToggleMute();
  press(Qt::Key_P);
  form.Scaled().SetWindowZoom(1);
  // Fullscreen on a screen that no whole zoom fills (run on 1366 x 768).
  form.Scaled().SetFullScreen(true);
  if (!QTest::qWaitFor([&form] { return form.size() == form.screen()->geometry().size(); })) return 1;
  press(Qt::Key_Left);
  Save(form, out, "5d-fullscreen");
  form.Scaled().SetFullScreen(false);
  // The level runs by itself for a while; then it is declared won.
  for (int tick = 0; tick < 200 && session.State.Running == 1; ++tick)
    QMetaObject::invokeMethod(form.Timer1, "timeout");
  if (session.State.Running == 1) {
    session.State.Running = 0;
    form.LevelOver(true);
  }
  Save(form, out, "6-level-end");
  session.Levels.CurrentLevel = session.Levels.LevelCount;
  session.State.SheepEaten = session.State.SheepNeeded;
  QTest::mouseClick(form.nextlevelbutton, Qt::LeftButton);
  Save(form, out, "7-final");
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  Save(form, out, "8-title-again");
  return 0;
}

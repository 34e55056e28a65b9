// Pictures of the editor for a person to look at: run under a real X server
// (xvfb-run) in a game folder, it opens a level, shows it at the zooms below
// 1x with its findings ringed, runs the verdict to its end, watches part of
// the win, and saves what the screen shows at each step.
//
//   xvfb-run -s "-screen 0 1280x1024x24" editor_screenshots GAMEFOLDER LEVEL OUTFOLDER
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "editor/EditorWindow.h"
#include "tests/support/FakeMessageBoxes.h"

namespace {

void Save(QWidget& window, const QString& folder, const char* name) {
  QTest::qWait(200);
  window.grab().save(folder + "/" + name + "-window.png");
  window.screen()->grabWindow(0).save(folder + "/" + name + "-screen.png");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s GAMEFOLDER LEVEL OUTFOLDER\n", argv[0]);
    return 2;
  }
  const QString out = QDir(QString::fromLocal8Bit(argv[3])).absolutePath();
  std::filesystem::current_path(argv[1]);
  testing_support::FakeMessageBoxes boxes;
  boxes.print = true;  // a box met on the way is written out
  editor::EditorWindow window(boxes);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window) || !window.OpenLevel(argv[2])) return 1;
  Save(window, out, "1-level");
  if (!window.Findings().empty()) window.FindingList()->setCurrentRow(0);
  // The zoom keys reach only the active window, which no window manager may have made it.
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return 1;
  QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
  Save(window, out, "1-level-third");
  QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
  Save(window, out, "1-level-half");
  QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
  Save(window, out, "1-level-whole");
  QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
  QTest::mouseClick(window.Verdict()->StartButton(), Qt::LeftButton);
  QTest::qWait(1500);
  Save(window, out, "2-playing");
  if (!QTest::qWaitFor([&] { return !window.Verdict()->Running(); }, 600'000)) return 1;
  Save(window, out, "3-verdict");
  QTest::mouseClick(window.Verdict()->WatchButton(), Qt::LeftButton);
  if (window.Replay() == nullptr) return 1;
  window.Replay()->Speed()->setCurrentIndex(3);
  QTest::qWait(3000);
  Save(*window.Replay(), out, "4-replay");
  return 0;
}

// The least a Qt Widgets program with one window costs: the baseline that
// the game's start-up, memory and idle figures are set against. It opens one
// window of the game's size and title, and either quits as soon as the
// window has been painted or stays up for a number of seconds.
//
//   woolbix-minimal [text] [SECONDS]
//
// prints main_at TIME when main is reached and shown_at TIME when the window
// is painted; with SECONDS it prints ready and quits SECONDS later. "text"
// puts one line of text in the window, which brings in what any window with
// text costs: the font configuration and the drawing of glyphs.
//
// Built a second time as woolbix-minimal-sound, linked with the sound
// libraries the game links, to show what loading them alone costs.
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#ifdef WOOLBIX_MINIMAL_SOUND_LIBRARIES
#include <SDL_mixer.h>
#endif

#include "bench/minimal/FirstPaint.h"

int main(int argc, char** argv) {
  bench::PrintMainReached();
#ifdef WOOLBIX_MINIMAL_SOUND_LIBRARIES
  // One call, so that the linker keeps the library; nothing is set up.
  if (Mix_Linked_Version() == nullptr) return 1;
#endif
  QApplication application(argc, argv);
  bool text = false;
  int holdSeconds = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "text") == 0) {
      text = true;
    } else {
      holdSeconds = std::atoi(argv[i]);
    }
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("WOOLBIX!"));
  window.setFixedSize(400, 436);
  if (text) {
    auto* line = new QLabel(QStringLiteral("Mr Woolbix!"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    line->setFont(font);
    line->move(8, 168);
  }
  bench::FirstPaint shown(window, [holdSeconds] {
    bench::PrintShown();
    if (holdSeconds <= 0) {
      QApplication::quit();
      return;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QTimer::singleShot(holdSeconds * 1000, qApp, &QApplication::quit);
  });
  window.show();
  return QApplication::exec();
}

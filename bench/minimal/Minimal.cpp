// The least a Qt Widgets program with one window costs: the baselines that
// the game's start-up, memory and idle figures are set against. It opens one
// window of the game's size and title, and either closes it as soon as it
// has been painted or keeps it up for a number of seconds.
//
//   woolbix-minimal [text | title-text] [SECONDS]
//
// prints main_at TIME when main is reached and shown_at TIME when the window
// is painted; then closing_at TIME as it closes the window, or with SECONDS
// ready, and it quits SECONDS later. "text" puts one line of text in the
// window, which brings in what any window with text costs: the font
// configuration and the drawing of glyphs. "title-text" shows the texts of
// the game's title screen in their fonts and places, as plain labels: what
// showing that text costs, and nothing of the game's own work.
//
// Built a second time as woolbix-minimal-sound, linked with the sound
// libraries the game opens once its title is up, for the memory they take.
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#ifdef WOOLBIX_MINIMAL_SOUND_LIBRARIES
#include <SDL_mixer.h>
#endif

#include "bench/minimal/FirstPaint.h"

namespace {

QFont Arial(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void Label(QWidget& window, const char* text, int x, int y, int pixelSize, bool bold) {
  auto* label = new QLabel(QString::fromLatin1(text), &window);
  label->setFont(Arial(pixelSize, bold));
  label->move(x, y);
}

// The title screen's texts: the credit line, the buttons' captions, the
// password box.
void TitleTexts(QWidget& window) {
  Label(window, "Version 1.0.0 - rebuilt for today's desktops", 80, 168, 12, true);
  Label(window, "Play the Game", 172, 236, 13, false);
  Label(window, "About the Game", 166, 300, 13, false);
  Label(window, "Exit", 190, 364, 13, false);
  Label(window, "PASSWORD", 91, 403, 12, true);
}

}  // namespace

int main(int argc, char** argv) {
  bench::PrintMainReached();
#ifdef WOOLBIX_MINIMAL_SOUND_LIBRARIES
  // One call, so that the linker keeps the library; nothing is set up.
  if (Mix_Linked_Version() == nullptr) return 1;
#endif
  QApplication application(argc, argv);
  bool text = false;
  bool titleText = false;
  int holdSeconds = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "text") == 0) {
      text = true;
    } else if (std::strcmp(argv[i], "title-text") == 0) {
      titleText = true;
    } else {
      holdSeconds = std::atoi(argv[i]);
    }
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("WOOLBIX!"));
  window.setFixedSize(400, 436);
  if (text) Label(window, "Mr Woolbix!", 8, 168, 12, true);
  if (titleText) TitleTexts(window);
  bench::FirstPaint shown(window, [holdSeconds, &window] {
    bench::PrintShown();
    if (holdSeconds <= 0) {
      // Closed as the game's probe closes the game, for the time the way out takes.
      std::printf("closing_at %.6f\n", bench::WallSeconds());
      std::fflush(stdout);
      window.close();
      return;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QTimer::singleShot(holdSeconds * 1000, qApp, &QApplication::quit);
  });
  window.show();
  return QApplication::exec();
}

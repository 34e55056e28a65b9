// Drives the game's real window the way a player would, through key events
// from the window system, and reports what the whole-program figures need:
// when the title screen is up, when a screen is ready to be watched, and
// how many positions each redraw painted against how many changed.
#pragma once

#include <QObject>
#include <QTimer>

#include "bench/minimal/FirstPaint.h"
#include "bench/probe/ViewWatch.h"
#include "frontend/GameSession.h"
#include "frontend/Unit1.h"

namespace bench {

enum class ProbeMode {
  Title,      // quit once the title screen has been painted
  TitleHold,  // stay on the title screen for a while
  PlayHold,   // go into play and stay there, not touching a key
  Play,       // play the level with the arrow keys until it ends
};

class Probe final : public QObject {
 public:
  // `count` is the seconds to hold a screen, or for Play the most ticks to
  // play before giving up on the level's end (0: a few minutes' worth).
  Probe(frontend::TForm1& form, frontend::GameSession& session, ProbeMode mode, int count);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Step { Title, Intro, Starting, Watching, Leaving };

  void TitlePainted();
  void Poll();
  void StartWatching();
  void WalkOneStep();
  void Tick();
  void Key(int key);
  void Report() const;
  void Finish();

  frontend::TForm1& form_;
  frontend::GameSession& session_;
  ProbeMode mode_;
  int holdSeconds_;
  int mostTicks_;
  FirstPaint titlePainted_;
  Step step_ = Step::Title;
  QTimer poll_;
  QTimer walk_;
  int walked_ = 0;
  int ticks_ = 0;
  bool runningBeforeTick_ = false;
  bool watching_ = false;
  int paintEvents_ = 0;      // of any widget while watching
  long playAreaPixels_ = 0;  // of the play area on the screen while watching
  ViewCodes drawn_{};
  RedrawTally tickRedraws_;
  RedrawTally keyRedraws_;
  int outcome_ = -1;  // -1 not over, 0 lost, 1 won
};

}  // namespace bench

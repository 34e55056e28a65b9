#include "bench/probe/Probe.h"

#include <array>
#include <cstdio>

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QWindow>

namespace bench {

namespace {

// Round and round the middle of the pen, eating what comes in the way.
constexpr std::array<int, 12> kRoute = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down,
                                        Qt::Key_Down,  Qt::Key_Down,  Qt::Key_Left,  Qt::Key_Left,
                                        Qt::Key_Left,  Qt::Key_Up,    Qt::Key_Up,    Qt::Key_Up};
constexpr int kPollMs = 20;
constexpr int kStepMs = 250;  // two steps a tick
constexpr int kMostTicks = 240;

void Print(const char* name, int value) { std::printf("%s %d\n", name, value); }

void PrintTally(const char* prefix, const RedrawTally& t) {
  std::printf("%s_redraws %d\n", prefix, t.redraws);
  std::printf("%s_positions_changed %d\n", prefix, t.changed);
  std::printf("%s_tiles_painted %d\n", prefix, t.painted);
  std::printf("%s_mismatched %d\n", prefix, t.mismatched);
  std::printf("%s_still %d\n", prefix, t.still);
  std::printf("%s_still_that_painted %d\n", prefix, t.stillThatPainted);
  std::printf("%s_most_painted %d\n", prefix, t.mostPainted);
}

}  // namespace

Probe::Probe(frontend::TForm1& form, frontend::GameSession& session, ProbeMode mode, int count)
    : form_(form),
      session_(session),
      mode_(mode),
      holdSeconds_(count),
      mostTicks_(mode == ProbeMode::Play && count > 0 ? count : kMostTicks),
      titlePainted_(*form.Canvas(), [this] { TitlePainted(); }) {
  form_.Timer1->installEventFilter(this);
  // After the window's own handler, so the tick has been played out.
  connect(form_.Timer1, &QTimer::timeout, this, &Probe::Tick);
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, &Probe::Poll);
  walk_.setInterval(kStepMs);
  connect(&walk_, &QTimer::timeout, this, &Probe::WalkOneStep);
}

bool Probe::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form_.Timer1 && event->type() == QEvent::Timer) runningBeforeTick_ = session_.State.Running == 1;
  if (watching_ && event->type() == QEvent::Paint) {
    ++paintEvents_;
    if (watched == form_.Canvas()) {
      const QRegion area = static_cast<QPaintEvent*>(event)->region().intersected(form_.playarea->Bounds());
      for (const QRect& r : area) playAreaPixels_ += r.width() * r.height();
    }
  }
  return false;
}

void Probe::TitlePainted() {
  PrintShown();
  switch (mode_) {
    case ProbeMode::Title:
      // Closed as a player closes it, once what the game does when its title
      // is up (starting the sound) is done: what is left is the way out.
      QTimer::singleShot(0, this, [this] {
        std::printf("closing_at %.6f\n", WallSeconds());
        std::fflush(stdout);
        form_.close();
      });
      return;
    case ProbeMode::TitleHold:
      StartWatching();
      QTimer::singleShot(holdSeconds_ * 1000, this, [this] { Finish(); });
      return;
    case ProbeMode::PlayHold:
    case ProbeMode::Play:
      step_ = Step::Intro;
      poll_.start();
      // "&Play the Game" has the focus: the level intro runs to its end
      // inside this key press.
      Key(Qt::Key_Return);
      return;
  }
}

void Probe::Poll() {
  switch (step_) {
    case Step::Title: return;
    case Step::Intro:
      if (form_.Button1->isHidden() || !form_.cutesheeppic->Visible()) return;
      Key(Qt::Key_Return);  // play begins: the whole view is painted
      Print("start_tiles_painted", form_.LastRedrawPainted());
      drawn_ = ViewAround(session_.State);
      step_ = Step::Starting;
      return;
    case Step::Starting:
      // The first paint of the play screen has reached the screen by now.
      StartWatching();
      if (mode_ == ProbeMode::PlayHold) {
        poll_.stop();  // nothing of the probe's own may wake the program now
        QTimer::singleShot(holdSeconds_ * 1000, this, [this] { Finish(); });
      } else {
        walk_.start();
      }
      return;
    case Step::Watching:
      if (mode_ != ProbeMode::Play) return;
      if (!form_.nextlevelbutton->isHidden() || ticks_ >= mostTicks_) {
        walk_.stop();
        outcome_ = form_.nextlevelbutton->isHidden() ? -1 : session_.State.SheepEaten >= session_.State.SheepNeeded;
        Report();
        watching_ = false;
        if (outcome_ < 0) {
          Finish();
          return;
        }
        step_ = Step::Leaving;
        Key(Qt::Key_Return);  // on to the final screen, or the level again
      }
      return;
    case Step::Leaving:
      if (form_.Button1->isHidden()) return;
      poll_.stop();
      QTimer::singleShot(200, this, [this] { Finish(); });
      return;
  }
}

void Probe::StartWatching() {
  watching_ = true;
  step_ = Step::Watching;
  qApp->installEventFilter(this);
  // Whether keys, and a game controller's, would be taken while watched.
  std::printf("active_window %d\n", form_.isActiveWindow() ? 1 : 0);
  std::printf("ready\n");
  std::fflush(stdout);
}

void Probe::WalkOneStep() {
  if (session_.State.Running != 1) return;
  Key(kRoute[static_cast<std::size_t>(walked_++) % kRoute.size()]);
}

void Probe::Tick() {
  if (!watching_ || !runningBeforeTick_) return;
  ++ticks_;
  const ViewCodes now = ViewAround(session_.State);
  tickRedraws_.Add(ChangedPositions(drawn_, now), form_.LastRedrawPainted());
  drawn_ = now;
}

void Probe::Key(int key) {
  const bool running = session_.State.Running == 1;
  // Into the window as the window system hands keys over: to the control
  // with the focus, or to the window itself when none has it.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(form_.windowHandle(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(form_.windowHandle(), &release);
  if (!watching_ || !running) return;
  const ViewCodes now = ViewAround(session_.State);
  keyRedraws_.Add(ChangedPositions(drawn_, now), form_.LastRedrawPainted());
  drawn_ = now;
}

void Probe::Report() const {
  Print("ticks", ticks_);
  PrintTally("tick", tickRedraws_);
  PrintTally("key", keyRedraws_);
  Print("paint_events", paintEvents_);
  std::printf("play_area_pixels_repainted %ld\n", playAreaPixels_);
  if (mode_ == ProbeMode::Play) std::printf("outcome %s\n", outcome_ < 0 ? "none" : outcome_ == 1 ? "won" : "lost");
  std::fflush(stdout);
}

void Probe::Finish() {
  if (watching_) Report();
  watching_ = false;
  qApp->removeEventFilter(this);
  QApplication::quit();
}

}  // namespace bench

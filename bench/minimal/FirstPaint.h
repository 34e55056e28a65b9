// Tells when a window has been put on the screen: its first paint, and the
// rest of the same repaint (child widgets, the flush of the backing store),
// are over once the event loop comes back after that paint event.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

#include <QEvent>
#include <QObject>
#include <QTimer>

namespace bench {

// Seconds since the epoch on the wall clock, the clock a shell's
// $EPOCHREALTIME reads, so that a script can take the time from exec.
inline double WallSeconds() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

class FirstPaint final : public QObject {
 public:
  // `painted` runs once, from the event loop, after the first paint of
  // `watched` and everything painted with it.
  FirstPaint(QObject& watched, std::function<void()> painted) : painted_(std::move(painted)) {
    watched.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { painted_(); });
    }
    return false;
  }

 private:
  std::function<void()> painted_;
  bool seen_ = false;
};

// When the dynamic loader has handed over to main.
inline void PrintMainReached() { std::printf("main_at %.6f\n", WallSeconds()); }

// What both programs print when their window is up.
inline void PrintShown() {
  std::printf("shown_at %.6f\n", WallSeconds());
  std::fflush(stdout);
}

}  // namespace bench

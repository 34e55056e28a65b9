// Watches the game controllers from the window's event loop and hands what
// they do to the window as keys. There is no way to wait on SDL's pads, so
// the watcher looks at them on a timer, and each look is a wake-up that costs
// far more than the look: rarely while no pad is plugged in or the window is
// not active (only to notice a pad coming), at once when the window becomes
// active, often while a pad is in use, somewhat less often once it has
// rested a while, and on time for each repeat while a direction is held.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "frontend/logic/PadKeys.h"
#include "platform/ControllerSource.h"

namespace frontend {

// SDL takes a few milliseconds to start its controllers: they wait until the
// window has surely appeared.
inline constexpr std::chrono::milliseconds kFirstPadLook{200};
inline constexpr std::chrono::milliseconds kNoPadLook{1000};
// About once a frame while a pad is in use.
inline constexpr std::chrono::milliseconds kPadLook{16};
// A wake-up of the event loop costs some 50 microseconds on a busy machine:
// at this pace a pad left lying about costs a few tenths of a millisecond a
// second, lost in the noise, and the first press after a rest is seen within
// a tenth of a second.
inline constexpr std::chrono::milliseconds kRestingPadLook{100};
// A pad untouched for this long is resting.
inline constexpr std::chrono::milliseconds kPadRestsAfter{10000};

struct PadWatcherHooks {
  // Opens the controllers, at the first look.
  std::function<std::unique_ptr<platform::ControllerSource>()> Open;
  // Whether the window takes keys now. While none of the game's windows is
  // active, or the window is busy (an intro cue playing to its end), what the
  // pads do is let go by, as keys on the keyboard are.
  std::function<bool()> Listening;
  std::function<bool()> Busy;
  std::function<void(const PadKey&)> Press;
};

class PadWatcher final : public QObject {
 public:
  explicit PadWatcher(PadWatcherHooks hooks);

  // The controllers, once opened.
  platform::ControllerSource* Source() const { return source_.get(); }
  // How long until the watcher looks again.
  std::chrono::milliseconds NextLook() const { return std::chrono::milliseconds(timer_.interval()); }
  // Looks at the pads now, as the timer does.
  void Look();

 private:
  void Schedule(bool listening);
  PadClock Now() const { return PadClock(clock_.elapsed()); }

  PadWatcherHooks hooks_;
  std::unique_ptr<platform::ControllerSource> source_;
  PadKeyState state_;
  std::optional<PadClock> lastUsed_;
  QTimer timer_;
  QElapsedTimer clock_;
};

}  // namespace frontend

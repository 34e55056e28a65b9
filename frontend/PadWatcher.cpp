#include "frontend/PadWatcher.h"

#include <algorithm>

#include <QGuiApplication>

namespace frontend {

PadWatcher::PadWatcher(PadWatcherHooks hooks) : hooks_(std::move(hooks)) {
  clock_.start();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &PadWatcher::Look);
  timer_.start(kFirstPadLook);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && source_) Look();
  });
}

void PadWatcher::Look() {
  if (!source_) {
    source_ = hooks_.Open();
    if (!source_) return;
  }
  // While the window is busy what the pads do is read and dropped, as the
  // keyboard's keys are, so that nothing acts once it is done.
  const bool listening = hooks_.Listening();
  const bool busy = hooks_.Busy();
  std::vector<PadKey> keys;
  for (const platform::PadEvent& event : source_->TakeEvents()) {
    const std::vector<PadKey> more = PadInput(state_, event, Now());
    keys.insert(keys.end(), more.begin(), more.end());
    lastUsed_ = Now();
  }
  if (source_->PadCount() == 0) ReleasePad(state_);
  const std::vector<PadKey> repeats = PadRepeats(state_, Now());
  keys.insert(keys.end(), repeats.begin(), repeats.end());
  if (listening && !busy) {
    for (const PadKey& key : keys) hooks_.Press(key);
  }
  Schedule(listening);
}

void PadWatcher::Schedule(bool listening) {
  using std::chrono::milliseconds;
  milliseconds wait = kNoPadLook;
  if (listening && source_->PadCount() > 0)
    wait = lastUsed_ && Now() - *lastUsed_ < kPadRestsAfter ? kPadLook : kRestingPadLook;
  const auto repeat = listening ? NextPadRepeat(state_) : std::nullopt;
  // An overdue repeat gives a wait of 0; one 500 ms away never delays the usual look.
  if (repeat) wait = std::clamp(*repeat - Now(), milliseconds(0), wait);
  // A repeat wants its moment; otherwise the looks may ride on other timers' wake-ups.
  timer_.setTimerType(repeat ? Qt::PreciseTimer : Qt::CoarseTimer);
  timer_.start(wait);
}

}  // namespace frontend

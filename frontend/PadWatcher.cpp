#include "frontend/PadWatcher.h"

#include <algorithm>

namespace frontend {

PadWatcher::PadWatcher(PadWatcherHooks hooks) : hooks_(std::move(hooks)) {
  clock_.start();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &PadWatcher::Look);
  timer_.start(0);
}

void PadWatcher::Look() {
  if (!source_) {
    source_ = hooks_.Open();
    if (!source_) return;
  }
  if (hooks_.Busy()) {
    // The pads' events stay queued until the window can take them.
    Schedule();
    return;
  }
  const bool listening = hooks_.Listening();
  std::vector<PadKey> keys;
  for (const platform::PadEvent& event : source_->TakeEvents()) {
    const std::vector<PadKey> more = PadInput(state_, event, Now());
    keys.insert(keys.end(), more.begin(), more.end());
  }
  if (source_->PadCount() == 0) ReleasePad(state_);
  const std::vector<PadKey> repeats = PadRepeats(state_, Now());
  keys.insert(keys.end(), repeats.begin(), repeats.end());
  if (listening) {
    for (const PadKey& key : keys) hooks_.Press(key);
  }
  Schedule();
}

void PadWatcher::Schedule() {
  using std::chrono::milliseconds;
  milliseconds wait = source_->PadCount() > 0 ? kPadLook : kNoPadLook;
  if (const auto repeat = NextPadRepeat(state_)) wait = std::clamp(*repeat - Now(), milliseconds(0), wait);
  // A repeat wants its moment; otherwise the looks may ride on other timers' wake-ups.
  timer_.setTimerType(NextPadRepeat(state_) ? Qt::PreciseTimer : Qt::CoarseTimer);
  timer_.start(wait);
}

}  // namespace frontend

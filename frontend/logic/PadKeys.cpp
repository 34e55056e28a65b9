/*
 * Turns controller events into key presses and times the repeats of a held direction. PadInput
 * updates the PadKeyState and returns the presses an event causes; PadRepeats, called as time
 * passes, returns the repeat that is due, and NextPadRepeat tells the caller when to ask again.
 * The state is shared by these calls, so their times must come from the same clock.
 */
#include "frontend/logic/PadKeys.h"

namespace frontend {

namespace {

using platform::PadControl;

// Left, Up, Right and Down are 0 to 3 in PadAction and fit the four-entry arrays; a later action
// would index past the end.
std::size_t Index(PadAction direction) { return static_cast<std::size_t>(direction); }

bool Held(const PadKeyState& state, PadAction direction) {
  return state.Dpad[Index(direction)] || state.Stick[Index(direction)];
}

// A direction held by either the d-pad or the stick is pressed once, when the
// first of them takes it, and let go when the last lets it go.
void SetDirection(PadKeyState& state, std::array<bool, 4>& source, PadAction direction, bool held, PadClock now,
                  std::vector<PadKey>& keys) {
  // Comparing both sources before and after means that pushing the stick right while the d-pad
  // already holds right gives no second press.
  const bool before = Held(state, direction);
  source[Index(direction)] = held;
  const bool after = Held(state, direction);
  if (!before && after) {
    keys.push_back({direction, false});
    state.Repeating = direction;
    state.NextRepeat = now + kPadRepeatDelay;
  } else if (before && !after && state.Repeating == direction) {
    // Repeating does not fall back to an older direction: hold left, press right and let it go,
    // and nothing repeats though left is still held.
    state.Repeating.reset();
  }
}

// One axis of the stick: below, it leans towards `low`, above towards `high`.
void SetStickAxis(PadKeyState& state, PadAction low, PadAction high, int value, PadClock now,
                  std::vector<PadKey>& keys) {
  const auto lean = [&](PadAction direction, int towards) {
    const bool wasHeld = state.Stick[Index(direction)];
    // Between the two limits the old state stands: a lean of 12000 keeps a held direction held but
    // does not press a new one.
    const bool held = wasHeld ? towards > kStickRelease : towards >= kStickPress;
    SetDirection(state, state.Stick, direction, held, now, keys);
  };
  // The sign is turned so that both sides compare as positive leans: a value of -20000 is 20000
  // towards low and presses it, while high is let go.
  lean(low, -value);
  lean(high, value);
}

}  // namespace

std::vector<PadKey> PadInput(PadKeyState& state, const platform::PadEvent& event, PadClock now) {
  std::vector<PadKey> keys;
  const bool down = event.Value != 0;
  switch (event.Control) {
    case PadControl::DpadUp: SetDirection(state, state.Dpad, PadAction::Up, down, now, keys); break;
    case PadControl::DpadDown: SetDirection(state, state.Dpad, PadAction::Down, down, now, keys); break;
    case PadControl::DpadLeft: SetDirection(state, state.Dpad, PadAction::Left, down, now, keys); break;
    case PadControl::DpadRight: SetDirection(state, state.Dpad, PadAction::Right, down, now, keys); break;
    case PadControl::StickX: SetStickAxis(state, PadAction::Left, PadAction::Right, event.Value, now, keys); break;
    case PadControl::StickY: SetStickAxis(state, PadAction::Up, PadAction::Down, event.Value, now, keys); break;
    // The other buttons act when pressed and never repeat.
    case PadControl::A:
      if (down) keys.push_back({PadAction::Enter, false});
      break;
    case PadControl::B:
      if (down) keys.push_back({PadAction::Escape, false});
      break;
    case PadControl::Start:
      if (down) keys.push_back({PadAction::ToggleFullscreen, false});
      break;
    case PadControl::Back:
      if (down) keys.push_back({PadAction::Pause, false});
      break;
    case PadControl::Y:
      if (down) keys.push_back({PadAction::Restart, false});
      break;
  }
  return keys;
}

std::vector<PadKey> PadRepeats(PadKeyState& state, PadClock now) {
  std::vector<PadKey> keys;
  if (!state.Repeating || now < state.NextRepeat) return keys;
  keys.push_back({*state.Repeating, true});
  state.NextRepeat += kPadRepeatInterval;
  // One call gives at most one repeat. Due at 500 and asked at 510, the next is 533, which keeps
  // the rhythm; asked at 600, 533 is already past, so it becomes 633.
  if (state.NextRepeat <= now) state.NextRepeat = now + kPadRepeatInterval;
  return keys;
}

std::optional<PadClock> NextPadRepeat(const PadKeyState& state) {
  if (!state.Repeating) return std::nullopt;
  return state.NextRepeat;
}

void ReleasePad(PadKeyState& state) { state = PadKeyState{}; }

}  // namespace frontend

// What the game makes of a game controller: the d-pad and the left stick are
// the arrow keys, A is Enter, B is Escape, Start toggles fullscreen, Back
// pauses and Y restarts the level. A held direction repeats as a held key
// does: once when pressed, then after a delay over and over, only the
// direction pressed last repeating.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/ControllerSource.h"

namespace frontend {

enum class PadAction { Left, Up, Right, Down, Enter, Escape, ToggleFullscreen, Pause, Restart };

struct PadKey {
  PadAction Action;
  bool Repeat;  // a repeat of a held direction, not a press

  friend bool operator==(const PadKey&, const PadKey&) = default;
};

using PadClock = std::chrono::milliseconds;  // since any fixed moment

// A desktop's usual keyboard repeat.
inline constexpr PadClock kPadRepeatDelay{500};
inline constexpr PadClock kPadRepeatInterval{33};

// How far the stick must lean to press its direction, and how far back it
// must come to let go: a stick resting near the edge does not chatter.
inline constexpr int kStickPress = 16000;
inline constexpr int kStickRelease = 8000;

struct PadKeyState {
  // By direction, in PadAction's order: held on the d-pad, held by the stick.
  std::array<bool, 4> Dpad{};
  std::array<bool, 4> Stick{};
  std::optional<PadAction> Repeating;
  PadClock NextRepeat{};
};

// The keys one event gives at time now.
std::vector<PadKey> PadInput(PadKeyState& state, const platform::PadEvent& event, PadClock now);
// The repeat due by now, if one is. After a stall (the window was busy) the
// repeats go on from now rather than catch up in a burst.
std::vector<PadKey> PadRepeats(PadKeyState& state, PadClock now);
// When the next repeat falls due, while a direction repeats.
std::optional<PadClock> NextPadRepeat(const PadKeyState& state);
// Every control let go, as when the last pad is unplugged; no keys follow.
void ReleasePad(PadKeyState& state);

}  // namespace frontend

// The game controllers plugged into the machine, as the game reads them: the
// few controls it answers to, on any pad, as events taken when it asks.
#pragma once

#include <vector>

namespace platform {

enum class PadControl {
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  A,     // as SDL names the buttons: the cross on a PlayStation pad
  B,     // the circle
  Y,     // the triangle
  Back,  // Select on older pads
  Start,
  StickX,  // the left stick, from -32768 (left) to 32767 (right)
  StickY,  // from -32768 (up) to 32767 (down)
};

// A button's value is 1 while it is held and 0 once let go.
struct PadEvent {
  PadControl Control;
  int Value;

  friend bool operator==(const PadEvent&, const PadEvent&) = default;
};

class ControllerSource {
 public:
  virtual ~ControllerSource() = default;

  // What happened on every pad since the last call, in order, pads plugged
  // in or out included. Never waits.
  virtual std::vector<PadEvent> TakeEvents() = 0;
  // The pads plugged in now, as of the last TakeEvents.
  virtual int PadCount() const = 0;
};

}  // namespace platform

// A game controller that exists only inside this program, through SDL's
// virtual joysticks: for tests and measurements of the real controller path
// on a machine with no pad plugged in.
#pragma once

#include "platform/ControllerSource.h"

struct _SDL_Joystick;

namespace platform {

class VirtualPad {
 public:
  // Plugs the pad in; throws platform::Error with SDL's text.
  VirtualPad();
  // Unplugs it.
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  // A button held (1) or let go (0), or a stick moved; seen at the next
  // TakeEvents of the controllers.
  void Set(PadControl control, int value);

 private:
  int deviceIndex_ = -1;
  _SDL_Joystick* joystick_ = nullptr;  // this side's own handle, to set its state
};

}  // namespace platform

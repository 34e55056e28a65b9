/*
 * Puts an SDL virtual joystick in the list SDL keeps of attached devices and drives it from code.
 * The constructor starts SDL's joystick part, attaches the device and opens a handle, in that
 * order; the destructor undoes these steps in reverse. In between, Set writes button and stick
 * state through the handle.
 */
#include "platform/pad/VirtualPad.h"

#include <SDL.h>

#include <string>

#include "platform/Error.h"
#include "platform/pad/PadLibrary.h"

namespace platform {

namespace {

[[noreturn]] void Fail(const char* what) { throw platform::Error(std::string(what) + ": " + Pads().GetError()); }

}  // namespace

VirtualPad::VirtualPad() {
  if (!Pads().Missing.empty()) throw platform::Error("No joysticks: " + Pads().Missing);
  // Must come before InitSubSystem, since SDL reads the hint while starting up.
  Pads().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (Pads().InitSubSystem(SDL_INIT_JOYSTICK) != 0) Fail("No joysticks");
  // With SDL's own button and axis order, SDL maps it as a standard pad.
  deviceIndex_ = Pads().JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  // A constructor that throws gets no destructor call, so each failure from here on undoes the
  // steps already done.
  if (deviceIndex_ < 0) {
    Pads().QuitSubSystem(SDL_INIT_JOYSTICK);
    Fail("No virtual pad");
  }
  joystick_ = Pads().JoystickOpen(deviceIndex_);
  if (joystick_ == nullptr) {
    Pads().JoystickDetachVirtual(deviceIndex_);
    Pads().QuitSubSystem(SDL_INIT_JOYSTICK);
    Fail("No virtual pad");
  }
}

VirtualPad::~VirtualPad() {
  // The index may have moved as other pads came and went; the handle knows.
  const SDL_JoystickID id = Pads().JoystickInstanceID(joystick_);
  // The handle is dead after this, which is why the instance id was read first.
  Pads().JoystickClose(joystick_);
  // Finds the current index by id: a pad attached at index 1 sits at 0 once the pad before it has
  // gone.
  for (int i = 0; i < Pads().NumJoysticks(); ++i)
    if (Pads().JoystickGetDeviceInstanceID(i) == id) Pads().JoystickDetachVirtual(i);
  // SDL counts starts and stops, so other users of the joystick part keep it running.
  Pads().QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualPad::Set(PadControl control, int value) {
  switch (control) {
    case PadControl::DpadUp: Pads().JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_UP, value); break;
    case PadControl::DpadDown:
      Pads().JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_DOWN, value);
      break;
    case PadControl::DpadLeft:
      Pads().JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_LEFT, value);
      break;
    case PadControl::DpadRight:
      Pads().JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, value);
      break;
    case PadControl::A: Pads().JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, value); break;
    case PadControl::B: Pads().JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_B, value); break;
    case PadControl::Y: Pads().JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_Y, value); break;
    case PadControl::Back: Pads().JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_BACK, value); break;
    case PadControl::Start: Pads().JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_START, value); break;
    case PadControl::StickX:
      // A stick value must fit 16 bits, -32768 to 32767, to survive the cast.
      Pads().JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(value));
      break;
    case PadControl::StickY:
      Pads().JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(value));
      break;
  }
}

}  // namespace platform

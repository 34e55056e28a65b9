#include "platform/pad/VirtualPad.h"

#include <SDL.h>

#include <string>
#include "platform/Error.h"

namespace platform {

namespace {

[[noreturn]] void Fail(const char* what) { throw platform::Error(std::string(what) + ": " + SDL_GetError()); }

}  // namespace

VirtualPad::VirtualPad() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) Fail("No joysticks");
  // With SDL's own button and axis order, SDL maps it as a standard pad.
  deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
  if (deviceIndex_ < 0) {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    Fail("No virtual pad");
  }
  joystick_ = SDL_JoystickOpen(deviceIndex_);
  if (joystick_ == nullptr) {
    SDL_JoystickDetachVirtual(deviceIndex_);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    Fail("No virtual pad");
  }
}

VirtualPad::~VirtualPad() {
  // The index may have moved as other pads came and went; the handle knows.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  SDL_JoystickClose(joystick_);
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualPad::Set(PadControl control, int value) {
  switch (control) {
    case PadControl::DpadUp: SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_UP, value); break;
    case PadControl::DpadDown: SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_DOWN, value); break;
    case PadControl::DpadLeft: SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_LEFT, value); break;
    case PadControl::DpadRight: SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, value); break;
    case PadControl::A: SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, value); break;
    case PadControl::B: SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_B, value); break;
    case PadControl::Start: SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_START, value); break;
    case PadControl::StickX:
      SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(value));
      break;
    case PadControl::StickY:
      SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(value));
      break;
  }
}

}  // namespace platform

#include "platform/pad/SdlControllers.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/Error.h"
#include "platform/pad/PadLibrary.h"

namespace platform {

namespace {

std::optional<PadControl> ButtonControl(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadControl::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadControl::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadControl::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadControl::DpadRight;
    case SDL_CONTROLLER_BUTTON_A: return PadControl::A;
    case SDL_CONTROLLER_BUTTON_B: return PadControl::B;
    case SDL_CONTROLLER_BUTTON_Y: return PadControl::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadControl::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadControl::Start;
    default: return std::nullopt;
  }
}

std::optional<PadControl> AxisControl(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadControl::StickX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadControl::StickY;
    default: return std::nullopt;
  }
}

}  // namespace

void SdlControllers::PadClose::operator()(_SDL_GameController* pad) const noexcept { Pads().GameControllerClose(pad); }

SdlControllers::SdlControllers() {
  if (!Pads().Missing.empty()) throw platform::Error("No game controllers: " + Pads().Missing);
  // As for the sound: SDL must not take SIGINT and SIGTERM from the program.
  Pads().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window is Qt's, so SDL sees no window of its own with the focus;
  // whether the game listens is the window's call.
  Pads().SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (Pads().InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    throw platform::Error(std::string("No game controllers: ") + Pads().GetError());
}

SdlControllers::~SdlControllers() {
  pads_.clear();
  Pads().QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlControllers::Plugged(int deviceIndex) {
  SDL_GameController* pad = Pads().GameControllerOpen(deviceIndex);
  if (pad == nullptr) return;  // gone again, or not a controller after all
  const int id = Pads().JoystickInstanceID(Pads().GameControllerGetJoystick(pad));
  pads_[id].reset(pad);  // a second added event for one pad opens it once
}

// Every event SDL has queued is taken, those of no interest too: nothing
// else reads SDL's queue, which would otherwise fill up.
std::vector<PadEvent> SdlControllers::TakeEvents() {
  std::vector<PadEvent> events;
  SDL_Event event;
  while (Pads().PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_CONTROLLERDEVICEADDED: Plugged(event.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED:
        // SDL lets go of the pad's buttons and centres its sticks first.
        pads_.erase(event.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (const auto control = ButtonControl(event.cbutton.button))
          events.push_back({*control, event.cbutton.state == SDL_PRESSED ? 1 : 0});
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (const auto control = AxisControl(event.caxis.axis)) events.push_back({*control, event.caxis.value});
        break;
      default: break;
    }
  }
  return events;
}

namespace {

class NoControllers final : public ControllerSource {
 public:
  std::vector<PadEvent> TakeEvents() override { return {}; }
  int PadCount() const override { return 0; }
};

}  // namespace

std::unique_ptr<ControllerSource> OpenControllers() {
  try {
    return std::make_unique<SdlControllers>();
  } catch (const std::exception&) {
    // A machine without controller support plays on the keyboard, as it always has.
    return std::make_unique<NoControllers>();
  }
}

}  // namespace platform

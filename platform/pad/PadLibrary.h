// SDL2 as the game controllers use it, opened on first use rather than
// linked, for the reasons the sound players give (platform/sound/MixerLibrary.h):
// the pads are first looked at a good while after the title screen is up.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

struct PadLibrary {
  // Empty when every function below was found; otherwise why not, and the
  // functions must not be called.
  std::string Missing;

  decltype(&::SDL_GetError) GetError = nullptr;
  decltype(&::SDL_SetHint) SetHint = nullptr;
  decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&::SDL_PollEvent) PollEvent = nullptr;
  decltype(&::SDL_GameControllerOpen) GameControllerOpen = nullptr;
  decltype(&::SDL_GameControllerClose) GameControllerClose = nullptr;
  decltype(&::SDL_GameControllerGetJoystick) GameControllerGetJoystick = nullptr;
  decltype(&::SDL_JoystickInstanceID) JoystickInstanceID = nullptr;
  // For the pad that lives inside the program.
  decltype(&::SDL_JoystickAttachVirtual) JoystickAttachVirtual = nullptr;
  decltype(&::SDL_JoystickDetachVirtual) JoystickDetachVirtual = nullptr;
  decltype(&::SDL_JoystickOpen) JoystickOpen = nullptr;
  decltype(&::SDL_JoystickClose) JoystickClose = nullptr;
  decltype(&::SDL_NumJoysticks) NumJoysticks = nullptr;
  decltype(&::SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID = nullptr;
  decltype(&::SDL_JoystickSetVirtualButton) JoystickSetVirtualButton = nullptr;
  decltype(&::SDL_JoystickSetVirtualAxis) JoystickSetVirtualAxis = nullptr;
};

// SDL, opened by the first call; the same table for the life of the program.
const PadLibrary& Pads();

}  // namespace platform

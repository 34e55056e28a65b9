/*
 * Loads SDL2 at run time and fills a table of function pointers for the game controllers. Pads
 * builds the table on its first call through Open; callers check Missing before using a pointer.
 */
#include "platform/pad/PadLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {

namespace {

PadLibrary Open() {
  PadLibrary p;
  const SharedLibrary sdl = OpenSharedLibrary("libSDL2-2.0.so.0");
  std::string& e = p.Missing;
  // The chain stops at the first function not found, leaving its error in Missing and the later
  // pointers null. If the library did not open, the first Bind already fails with that error.
  const bool found = Bind(sdl, "SDL_GetError", p.GetError, e) && Bind(sdl, "SDL_SetHint", p.SetHint, e) &&
                     Bind(sdl, "SDL_InitSubSystem", p.InitSubSystem, e) &&
                     Bind(sdl, "SDL_QuitSubSystem", p.QuitSubSystem, e) && Bind(sdl, "SDL_PollEvent", p.PollEvent, e) &&
                     Bind(sdl, "SDL_GameControllerOpen", p.GameControllerOpen, e) &&
                     Bind(sdl, "SDL_GameControllerClose", p.GameControllerClose, e) &&
                     Bind(sdl, "SDL_GameControllerGetJoystick", p.GameControllerGetJoystick, e) &&
                     Bind(sdl, "SDL_JoystickInstanceID", p.JoystickInstanceID, e) &&
                     Bind(sdl, "SDL_JoystickAttachVirtual", p.JoystickAttachVirtual, e) &&
                     Bind(sdl, "SDL_JoystickDetachVirtual", p.JoystickDetachVirtual, e) &&
                     Bind(sdl, "SDL_JoystickOpen", p.JoystickOpen, e) &&
                     Bind(sdl, "SDL_JoystickClose", p.JoystickClose, e) &&
                     Bind(sdl, "SDL_NumJoysticks", p.NumJoysticks, e) &&
                     Bind(sdl, "SDL_JoystickGetDeviceInstanceID", p.JoystickGetDeviceInstanceID, e) &&
                     Bind(sdl, "SDL_JoystickSetVirtualButton", p.JoystickSetVirtualButton, e) &&
                     Bind(sdl, "SDL_JoystickSetVirtualAxis", p.JoystickSetVirtualAxis, e);
  if (found) e.clear();
  return p;
}

}  // namespace

const PadLibrary& Pads() {
  // Initialised once, even with several threads calling. A failed load is kept too and not tried
  // again.
  static const PadLibrary library = Open();
  return library;
}

}  // namespace platform

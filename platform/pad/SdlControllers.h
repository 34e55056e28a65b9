// The game controllers through SDL's game controller API: every pad SDL
// knows a mapping for, opened when it is plugged in and closed when it goes.
#pragma once

#include <map>
#include <memory>

#include "platform/ControllerSource.h"

struct _SDL_GameController;

namespace platform {

class SdlControllers final : public ControllerSource {
 public:
  // Throws platform::Error with SDL's text when its controller part
  // cannot start.
  SdlControllers();
  ~SdlControllers() override;
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;

  std::vector<PadEvent> TakeEvents() override;
  int PadCount() const override { return static_cast<int>(pads_.size()); }

 private:
  struct PadClose {
    void operator()(_SDL_GameController* pad) const noexcept;
  };

  void Plugged(int deviceIndex);

  // By SDL's instance id, which names the pad in its events.
  std::map<int, std::unique_ptr<_SDL_GameController, PadClose>> pads_;
};

// The machine's game controllers; a source with no pads, ever, where the
// controller library cannot start.
std::unique_ptr<ControllerSource> OpenControllers();

}  // namespace platform

// The game's start-up: the application object with its title, the one window
// and its message loop. The game's main is this and nothing more; the
// benchmarks' probe runs the very same start-up with a watcher on the window.
#pragma once

#include <functional>
#include <optional>

#include "platform/ProgramOptions.h"

namespace frontend {

class TForm1;
struct GameSession;

// Called with the window made and not yet shown.
using BeforeShow = std::function<void(TForm1&, GameSession&)>;

// With `refuseWith`, an argument left once Qt took its own options ends the
// program at once with the usage, before any window is made.
int RunGame(int& argc, char** argv, const BeforeShow& beforeShow = {},
            const std::optional<platform::ProgramTexts>& refuseWith = std::nullopt);

}  // namespace frontend

// The command table of the woolbix-tool program. Which commands it holds is
// chosen when the program is linked: with the window's libraries, or on the
// rules alone.
#pragma once

#include <vector>

#include "tools/woolbix-tool/Commands.h"

namespace tool {

std::vector<CommandEntry> ToolCommands();

}  // namespace tool

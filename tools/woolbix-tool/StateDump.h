// The text form of a game's state, as `woolbix-tool run` prints it on `dump`.
#pragma once

#include <iosfwd>

#include "rules/GameState.h"

namespace tool {

void WriteStateDump(std::ostream& out, const rules::GameState& state);

}  // namespace tool

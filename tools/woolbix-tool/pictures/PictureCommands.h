// The commands that draw and load pictures and sounds as the game does:
// render and check-set. They alone bring in the window's libraries.
#pragma once

#include "tools/woolbix-tool/Commands.h"

namespace tool {

// A level drawn with the tiles of a graphics set, whole or as the player's
// first view, as a PNG picture.
int RenderCommand(Arguments args, Streams io);
// Everything that would go wrong when the game starts on a graphics set.
int CheckSetCommand(Arguments args, Streams io);

CommandTable PictureCommands();

}  // namespace tool

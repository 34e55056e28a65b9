/*
 * Ties the words render and check-set to their functions and usage lines in one constant table.
 */
#include "tools/woolbix-tool/pictures/PictureCommands.h"

#include <array>

namespace tool {

namespace {

constexpr std::array kCommands{
    CommandEntry{"render", RenderCommand, "render LEVEL [--set GFXFILE] [--view] --out FILE.png"},
    CommandEntry{"check-set", CheckSetCommand, "check-set GFXFILE"},
};

}  // namespace

CommandTable PictureCommands() { return kCommands; }

}  // namespace tool

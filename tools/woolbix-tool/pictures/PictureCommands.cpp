/*
 * Ties the words render and check-set to the functions that run them, in one constant table.
 */
#include "tools/woolbix-tool/pictures/PictureCommands.h"

#include <array>

namespace tool {

namespace {

constexpr std::array kCommands{
    CommandEntry{"render", RenderCommand},
    CommandEntry{"check-set", CheckSetCommand},
};

}  // namespace

CommandTable PictureCommands() { return kCommands; }

}  // namespace tool

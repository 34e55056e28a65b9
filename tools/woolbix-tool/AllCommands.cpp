/*
 * Builds the full command table, the rules commands first, then the picture commands.
 */
#include "tools/woolbix-tool/ToolCommands.h"
#include "tools/woolbix-tool/pictures/PictureCommands.h"

namespace tool {

std::vector<CommandEntry> ToolCommands() { return JoinCommands(RulesCommands(), PictureCommands()); }

}  // namespace tool

#include "tools/woolbix-tool/ToolCommands.h"
#include "tools/woolbix-tool/pictures/PictureCommands.h"

namespace tool {

std::vector<CommandEntry> ToolCommands() {
  std::vector<CommandEntry> commands(RulesCommands().begin(), RulesCommands().end());
  commands.insert(commands.end(), PictureCommands().begin(), PictureCommands().end());
  return commands;
}

}  // namespace tool

/*
 * Builds the command table from the rules commands alone.
 */
#include "tools/woolbix-tool/ToolCommands.h"

namespace tool {

// Both calls view the same static array, so the iterators form one range.
std::vector<CommandEntry> ToolCommands() { return {RulesCommands().begin(), RulesCommands().end()}; }

}  // namespace tool

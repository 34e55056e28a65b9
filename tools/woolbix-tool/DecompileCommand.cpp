// Level file to level text, on standard output.
#include <ostream>
#include <string>

#include "platform/ByteFile.h"
#include "rules/GameState.h"
#include "tools/woolbix-tool/Commands.h"
#include "tools/woolbix-tool/LevelText.h"

namespace tool {

int DecompileCommand(Arguments args, Streams io) {
  const std::string& levelFile = args.operands[0];
  try {
    const std::string bytes = platform::ReadWholeFile(levelFile);
    io.out << WriteLevelText(bytes, levelFile);
    // The game never reads past the level; neither can the text hold it.
    if (bytes.size() > static_cast<std::size_t>(rules::kLevelFileSize))
      io.err << "warning: " << levelFile << ": " << bytes.size() - rules::kLevelFileSize
             << " bytes after the level are left out, as the game ignores them\n";
    return 0;
  } catch (...) {
    return ReportCommandError(io.err);
  }
}

}  // namespace tool

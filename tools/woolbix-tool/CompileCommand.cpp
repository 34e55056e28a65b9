// Level text to level file. The file is written whole or not at all: a
// half-written level would load as a different level.
#include <ostream>
#include <string>

#include "platform/ByteFile.h"
#include "platform/SafeWrite.h"
#include "tools/woolbix-tool/Commands.h"
#include "tools/woolbix-tool/LevelText.h"

namespace tool {

int CompileCommand(Arguments args, Streams io) {
  const std::string& textFile = args.operands[0];
  const std::string& levelFile = args.operands[1];
  try {
    const std::string bytes = ParseLevelText(platform::ReadWholeFile(textFile), textFile);
    platform::WriteRules rules;
    rules.inputs = {textFile};
    platform::WriteFileSafely(levelFile, bytes, rules);
    return 0;
  } catch (...) {
    return ReportCommandError(io.err);
  }
}

}  // namespace tool

// Level text to level file. The file is written whole or not at all: a
// half-written level would load as a different level.
#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <system_error>

#include "platform/ByteFile.h"
#include "platform/IoError.h"
#include "tools/woolbix-tool/Commands.h"
#include "tools/woolbix-tool/LevelText.h"

namespace tool {

namespace {

int Usage(std::ostream& err) {
  err << "usage: woolbix-tool compile TEXT OUT\n";
  return 2;
}

// Writes beside the target and renames, so a failure leaves the old file.
void WriteAtomically(const std::string& target, const std::string& bytes) {
  const std::string part = target + ".part";
  try {
    platform::ByteFile file(part, platform::OpenMode::kCreate);
    file.Write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    file.Sync();
    file.Close();
    std::filesystem::rename(part, target);
  } catch (const platform::IoError& e) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    throw platform::IoError(e.code(), target);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    throw;
  }
}

}  // namespace

int CompileCommand(Arguments args, Streams io) {
  if (args.size() != 2) return Usage(io.err);
  const std::string& textFile = args[0];
  const std::string& levelFile = args[1];
  try {
    const std::string bytes = ParseLevelText(platform::ReadWholeFile(textFile), textFile);
    WriteAtomically(levelFile, bytes);
    return 0;
  } catch (...) {
    return ReportCommandError(io.err);
  }
}

}  // namespace tool

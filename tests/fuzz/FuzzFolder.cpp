#include "tests/fuzz/FuzzFolder.h"

#include <string>
#include <vector>

#include "tests/support/LevelBuilder.h"

namespace fuzz {

namespace {

bool IsRelativePath(const std::string& argument) { return !argument.empty() && argument[0] != '/'; }

std::string Absolute(const std::string& path) { return (std::filesystem::current_path() / path).string(); }

// The flags whose value is a path, and the arguments that are none.
std::string AbsoluteArgument(const std::string& argument) {
  for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-merge_control_file="}) {
    const std::string prefix = flag;
    if (argument.rfind(prefix, 0) == 0 && IsRelativePath(argument.substr(prefix.size())))
      return prefix + Absolute(argument.substr(prefix.size()));
  }
  if (argument.empty() || argument[0] == '-' || !IsRelativePath(argument)) return argument;
  return Absolute(argument);
}

}  // namespace

void MakeArgumentsAbsolute(int* argc, char*** argv) {
  // The fuzzer keeps pointers into these for the whole run.
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  arguments.clear();
  for (int i = 0; i < *argc; ++i) arguments.push_back(i == 0 ? (*argv)[i] : AbsoluteArgument((*argv)[i]));
  pointers.clear();
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  *argv = pointers.data();
}

const std::filesystem::path& EnterGameFolder() {
  static const testing_support::TempDir folder;
  static const bool entered = [] {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(WOOLBIX_GAME_DIR, ignored))
      // The set in use is the input's own: a link would write the input into the game's folder.
      if (entry.path().filename() != "gfx.dat")
        std::filesystem::create_symlink(entry.path(), folder.path() / entry.path().filename(), ignored);
    std::filesystem::current_path(folder.path());
    return true;
  }();
  (void)entered;
  return folder.path();
}

}  // namespace fuzz

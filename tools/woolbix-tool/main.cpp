#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "ProgramHelp.h"
#include "platform/MachineLimits.h"
#include "platform/ProgramOptions.h"
#include "tools/woolbix-tool/ToolCommands.h"

namespace {

// Output that could not be written all (a reader that quit, a full disk)
// is a failure of the command, whatever the command itself returned.
int CheckOutput(int status) {
  std::cout.flush();
  if (std::cout) return status;
  const int err = errno != 0 ? errno : EIO;
  std::cerr << "error: standard output: " << std::strerror(err) << '\n';
  return status != 0 ? status : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A pipe whose reader has gone then fails the write with EPIPE, told like
  // any other write error, instead of ending the tool without a word.
  std::signal(SIGPIPE, SIG_IGN);
  platform::FailWritesPastTheFileSizeLimit();
  std::ios::sync_with_stdio(false);
  // Only as the first word: after a command, the words are the command's.
  const platform::ProgramTexts texts{manual::kHelp, manual::kVersion};
  const std::span<char* const> first(argv + 1, argc > 1 ? 1U : 0U);
  if (const std::optional<int> code = platform::AnswerInformationOptions(first, texts, std::cout))
    return CheckOutput(*code);
  if (const std::optional<int> code = platform::RaiseOpenFileLimit("woolbix-tool", platform::kToolFiles, std::cerr))
    return *code;
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return CheckOutput(tool::Dispatch(tool::ToolCommands(), args, {std::cin, std::cout, std::cerr}));
  } catch (const std::exception& e) {
    const int status = CheckOutput(1);
    std::cerr << "error: " << e.what() << '\n';
    return status;
  }
}

#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "ProgramHelp.h"
#include "platform/ProgramOptions.h"
#include "tools/woolbix-tool/ToolCommands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Only as the first word: after a command, the words are the command's.
  const platform::ProgramTexts texts{manual::kHelp, manual::kVersion};
  const std::span<char* const> first(argv + 1, argc > 1 ? 1U : 0U);
  if (const std::optional<int> code = platform::AnswerInformationOptions(first, texts, std::cout))
    return *code;
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return tool::Dispatch(tool::ToolCommands(), args, {std::cin, std::cout, std::cerr});
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "error: " << e.what() << '\n';
    return 1;
  }
}

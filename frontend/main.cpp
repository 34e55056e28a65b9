// The game WOOLBIX.
#include <iostream>

#include "ProgramHelp.h"
#include "frontend/GameProgram.h"
#include "platform/MachineLimits.h"
#include "platform/qt/DisplayCheck.h"

int main(int argc, char** argv) {
  const platform::ProgramTexts texts{manual::kHelp, manual::kVersion};
  const std::span<char* const> arguments(argv + 1, argv + argc);
  platform::FailWritesPastTheFileSizeLimit();
  if (const std::optional<int> code = platform::AnswerInformationOptions(arguments, texts, std::cout)) return *code;
  if (const std::optional<int> code = platform::RaiseOpenFileLimit("woolbix", platform::kWindowProgramFiles, std::cerr))
    return *code;
  if (const std::optional<int> code = platform::RefuseBeforeTheWindowSystem(arguments, "woolbix", texts, std::cerr))
    return *code;
  return frontend::RunGame(argc, argv, {}, texts);
}

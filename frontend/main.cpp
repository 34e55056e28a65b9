// The game WOOLBIX.
#include <iostream>

#include "ProgramHelp.h"
#include "frontend/GameProgram.h"

int main(int argc, char** argv) {
  const platform::ProgramTexts texts{manual::kHelp, manual::kVersion};
  // The program's own name in argv[0] is left out; when an exit code comes back, the game is never
  // started.
  if (const std::optional<int> code = platform::AnswerInformationOptions({argv + 1, argv + argc}, texts, std::cout))
    return *code;
  return frontend::RunGame(argc, argv, {}, texts);
}

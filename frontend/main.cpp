// The game WOOLBIX.
#include <iostream>

#include <QTimer>

#include "ProgramHelp.h"
#include "frontend/GameProgram.h"
#include "frontend/Unit1.h"
#include "platform/MachineLimits.h"
#include "platform/qt/DisplayCheck.h"

namespace {

// --level FILE, taken out of the arguments before the rest is looked at.
std::optional<std::string> TakeLevelOption(int& argc, char** argv) {
  // The bound leaves a --level that is the last argument, with no file after it, in place for the
  // later checks.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) != "--level") continue;
    std::string file = argv[i + 1];
    // Closes the gap of two, moving the null at argv[argc] too: with argc 4, argv[3] goes to 1 and
    // the null to 2, and argc becomes 2.
    for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
    argc -= 2;
    return file;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const platform::ProgramTexts texts{manual::kHelp, manual::kVersion};
  const std::optional<std::string> oneLevel = TakeLevelOption(argc, argv);
  // Built after TakeLevelOption, which changes argc and shifts argv.
  const std::span<char* const> arguments(argv + 1, argv + argc);
  platform::FailWritesPastTheFileSizeLimit();
  if (const std::optional<int> code = platform::AnswerInformationOptions(arguments, texts, std::cout)) return *code;
  if (const std::optional<int> code = platform::RaiseOpenFileLimit("woolbix", platform::kWindowProgramFiles, std::cerr))
    return *code;
  if (const std::optional<int> code = platform::RefuseBeforeTheWindowSystem(arguments, "woolbix", texts, std::cerr))
    return *code;
  frontend::BeforeShow playOneLevel;
  if (oneLevel)
    playOneLevel = [&oneLevel](frontend::TForm1& form, frontend::GameSession&) {
      // A zero timer puts the level off until the event loop runs. Capturing oneLevel by reference
      // holds because it lives in main until RunGame returns.
      QTimer::singleShot(0, &form, [&form, &oneLevel] { form.PlayOneLevel(*oneLevel); });
    };
  return frontend::RunGame(argc, argv, playOneLevel, texts);
}

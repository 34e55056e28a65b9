// The options every program answers: --help and --version. The game and the
// manager take nothing else of their own (what they show comes from the
// folder they run in); the window system's own options are taken out of the
// command line before the rest is looked at.
#pragma once

#include <optional>
#include <ostream>
#include <span>

namespace platform {

struct ProgramTexts {
  const char* help;     // usage first; for standard output on --help, standard error on a fault
  const char* version;  // "NAME VERSION\n"
};

inline constexpr int kUsageExitCode = 2;

// Answers --help or --version, whichever comes first, and gives the exit
// code; none when neither is there and the program is to go on.
std::optional<int> AnswerInformationOptions(std::span<char* const> arguments, const ProgramTexts& texts,
                                            std::ostream& out);

// For what is left once the window system took its own: nothing is expected,
// so anything there is refused, with the usage on `err`.
std::optional<int> RefuseArguments(std::span<char* const> arguments, const ProgramTexts& texts, std::ostream& err);

}  // namespace platform

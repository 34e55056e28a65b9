/*
 * Handles the command line in two passes. The first answers help and version requests and can run
 * before the window system starts; the second refuses what remains afterwards.
 */
#include "platform/ProgramOptions.h"

#include <string_view>

namespace platform {

std::optional<int> AnswerInformationOptions(std::span<char* const> arguments, const ProgramTexts& texts,
                                            std::ostream& out) {
  for (const char* argument : arguments) {
    const std::string_view a = argument;
    // Words after "--" are not options, so a later --help is not answered; RefuseArguments then
    // reports the "--" itself.
    if (a == "--") break;
    if (a == "--help" || a == "-h") {
      out << texts.help << std::flush;
      return 0;
    }
    if (a == "--version") {
      out << texts.version << std::flush;
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<int> RefuseArguments(std::span<char* const> arguments, const ProgramTexts& texts, std::ostream& err) {
  if (arguments.empty()) return std::nullopt;
  const std::string_view first = arguments.front();
  err << (first.starts_with('-') ? "unknown option: " : "unexpected argument: ") << first << "\n\n" << texts.help;
  return kUsageExitCode;
}

}  // namespace platform

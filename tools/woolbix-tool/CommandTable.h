// Every command of woolbix-tool with its operands and options, written once:
// the parser reads it, and the usage lines, --help and the manual page are
// made from it. It names no code of the commands, so the manual can be made
// from it in a build that has not got all of them.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tool {

struct OptionSpec {
  std::string_view name;   // "--clock"
  std::string_view value;  // what follows it, as the usage shows it ("MS"); empty for a flag
  std::string_view help;   // one sentence or two
  // A number's range; a value with lowest > highest is any text (a file name).
  long lowest = 1;
  long highest = 0;
  bool required = false;
};

struct CommandSpec {
  std::string_view name;
  std::string_view operands;  // "LEVEL...", "TEXT OUT"
  int fewestOperands = 1;
  int mostOperands = 1;  // -1: no limit
  std::span<const OptionSpec> options;
  std::string_view redirection;  // what the shell adds: "< SCRIPT", "> TEXT"
  std::string_view help;
  bool needsWindows = false;  // only in builds with the windows
};

// Every command, in the order --help lists them.
std::span<const CommandSpec> CommandSpecs();
const CommandSpec* FindCommandSpec(std::string_view name);

// What a command line said: its operands in order, each option given and
// its value ("" for a flag).
struct ParsedArguments {
  std::vector<std::string> operands;
  std::map<std::string, std::string, std::less<>> options;

  bool Has(std::string_view option) const { return options.find(option) != options.end(); }
  // The value of an option given, else `otherwise`.
  std::string Text(std::string_view option, std::string otherwise = {}) const;
  // A number option, already checked against its range.
  long Number(std::string_view option, long otherwise) const;
};

// Nothing when the words break the command's table: an unknown option, one
// given twice or without its value, a number out of its range, a word
// beginning "--" for an operand, too few or too many operands, a required
// option missing.
std::optional<ParsedArguments> ParseArguments(const CommandSpec& command, std::span<const std::string> words);

// "usage: woolbix-tool solve LEVEL [--clock MS] ...", filled to 79 columns,
// a line that goes on lined up under the first option.
std::string UsageOf(const CommandSpec& command, std::string_view lead = "usage: woolbix-tool ");

// The commands as items of the manual source (the format of docs/content.md).
std::string ManualItems();

}  // namespace tool

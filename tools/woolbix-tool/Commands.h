// The commands of woolbix-tool. Each takes its arguments as the command
// table has parsed them and the streams it may use, and returns the process
// exit status.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/woolbix-tool/CommandTable.h"

namespace tool {

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

using Arguments = const ParsedArguments&;

// Plays one level on the rules alone, driven by a script on standard input.
int RunCommand(Arguments args, Streams io);
// Plays one level automatically and writes the moves of a win as a run script.
int SolveCommand(Arguments args, Streams io);

// Level text to level file, written whole or not at all.
int CompileCommand(Arguments args, Streams io);
// Level file to level text on standard output.
int DecompileCommand(Arguments args, Streams io);
// Loads level files as the game does and tells what each holds.
int CheckCommand(Arguments args, Streams io);
// A blank level text, in a file not there yet.
int NewCommand(Arguments args, Streams io);

// A command this build has: its name in the table of commands, and its code.
struct CommandEntry {
  std::string_view name;
  int (*run)(Arguments, Streams);
};

using CommandTable = std::span<const CommandEntry>;

// run, compile, decompile, check, new and solve: the commands that need nothing
// but the rules.
CommandTable RulesCommands();

// One table of the commands of both, in their order.
std::vector<CommandEntry> JoinCommands(CommandTable first, CommandTable second);

// Finds the named command of the table, parses its words and runs it; for
// an unknown command, or words the command does not take, prints the usage
// on the error stream and returns 2.
int Dispatch(CommandTable commands, std::span<const std::string> words, Streams io);

// Inside a catch block: prints the error being handled as a command reports
// one ("error: FILE: TEXT" for a file, "error: TEXT" otherwise) and returns
// the failure status 1.
int ReportCommandError(std::ostream& err);

}  // namespace tool

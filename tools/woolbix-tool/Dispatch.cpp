/*
 * Finds a command by name in a table and calls it through the entry's function pointer, with the
 * name cut off the arguments. The usage text is printed from the same table that is searched, so a
 * joined table lists its added commands too. A command that catches an exception can have it
 * turned into a message and status 1 here.
 */
#include <array>
#include <ostream>

#include "platform/IoError.h"
#include "tools/woolbix-tool/Commands.h"

namespace tool {

namespace {

constexpr std::array kCommands{
    CommandEntry{"run", RunCommand, "run LEVELFILE [--clock MS] < SCRIPT"},
    CommandEntry{"compile", CompileCommand, "compile TEXT OUT"},
    CommandEntry{"decompile", DecompileCommand, "decompile LEVEL > TEXT"},
    CommandEntry{"check", CheckCommand, "check LEVEL..."},
    CommandEntry{"solve", SolveCommand, "solve LEVELFILE [--clock MS] [--tries N] [--script FILE]"},
};

int Usage(CommandTable commands, std::ostream& err) {
  err << "usage: woolbix-tool COMMAND ...\n";
  for (const CommandEntry& c : commands) err << "  woolbix-tool " << c.usage << '\n';
  return 2;
}

}  // namespace

CommandTable RulesCommands() { return kCommands; }

std::vector<CommandEntry> JoinCommands(CommandTable first, CommandTable second) {
  std::vector<CommandEntry> commands(first.begin(), first.end());
  commands.insert(commands.end(), second.begin(), second.end());
  return commands;
}

int Dispatch(CommandTable commands, Arguments args, Streams io) {
  if (args.empty()) return Usage(commands, io.err);
  // The first match wins, so a name in the second part of a joined table cannot replace one in the
  // first.
  for (const CommandEntry& c : commands)
    if (args.front() == c.name) return c.run(args.subspan(1), io);
  io.err << "error: unknown command: " << args.front() << '\n';
  return Usage(commands, io.err);
}

int ReportCommandError(std::ostream& err) {
  try {
    // Rethrows the error being handled to sort it by type; with none active this ends the program.
    throw;
  } catch (const platform::IoError& e) {
    err << "error: " << e.fileName() << ": " << platform::CauseText(e) << '\n';
  } catch (const std::exception& e) {
    err << "error: " << platform::UserMessage(e) << '\n';
  }
  return 1;
}

}  // namespace tool

/*
 * Picks a command by the first word, has the remaining words parsed against that command's spec,
 * and runs it with the result. Dispatch works on whatever table it is given, and RulesCommands and
 * JoinCommands supply and combine such tables. Words that name no command or do not fit its spec
 * give status 2 and a usage text; otherwise the command's own status is returned.
 */
#include <array>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/IoError.h"
#include "tools/woolbix-tool/Commands.h"

namespace tool {

namespace {

constexpr std::array kCommands{
    CommandEntry{"run", RunCommand},
    CommandEntry{"compile", CompileCommand},
    CommandEntry{"decompile", DecompileCommand},
    CommandEntry{"check", CheckCommand},
    CommandEntry{"new", NewCommand},
    CommandEntry{"solve", SolveCommand},
};

const CommandSpec& SpecOf(const CommandEntry& entry) {
  const CommandSpec* spec = FindCommandSpec(entry.name);
  // Every command the program links is in the table: a test of the table holds it to that.
  if (spec == nullptr) throw std::logic_error("no entry in the command table for " + std::string(entry.name));
  return *spec;
}

int Usage(CommandTable commands, std::ostream& err) {
  err << "usage: woolbix-tool COMMAND ...\n";
  for (const CommandEntry& c : commands) err << UsageOf(SpecOf(c), "  woolbix-tool ") << '\n';
  return 2;
}

}  // namespace

CommandTable RulesCommands() { return kCommands; }

// The result holds copies, first's entries ahead of second's. Usage lists them in that order, and
// Dispatch takes the earlier of two with the same name.
std::vector<CommandEntry> JoinCommands(CommandTable first, CommandTable second) {
  std::vector<CommandEntry> commands(first.begin(), first.end());
  commands.insert(commands.end(), second.begin(), second.end());
  return commands;
}

int Dispatch(CommandTable commands, std::span<const std::string> words, Streams io) {
  if (words.empty()) return Usage(commands, io.err);
  for (const CommandEntry& c : commands) {
    if (words.front() != c.name) continue;
    const CommandSpec& spec = SpecOf(c);
    const std::optional<ParsedArguments> parsed = ParseArguments(spec, words.subspan(1));
    if (!parsed) {
      io.err << UsageOf(spec) << '\n';
      return 2;
    }
    return c.run(*parsed, io);
  }
  io.err << "error: unknown command: " << words.front() << '\n';
  return Usage(commands, io.err);
}

// Call it only from within a catch block: the bare throw raises the exception in hand again so
// that its type picks the message, and with none in hand the program terminates.
int ReportCommandError(std::ostream& err) {
  try {
    throw;
  } catch (const platform::IoError& e) {
    err << "error: " << e.fileName() << ": " << platform::CauseText(e) << '\n';
  } catch (const std::exception& e) {
    err << "error: " << platform::UserMessage(e) << '\n';
  }
  return 1;
}

}  // namespace tool

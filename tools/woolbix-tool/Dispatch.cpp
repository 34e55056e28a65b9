#include <array>
#include <ostream>
#include <string_view>

#include "platform/IoError.h"
#include "tools/woolbix-tool/Commands.h"

namespace tool {

namespace {

struct CommandEntry {
  std::string_view name;
  int (*run)(Arguments, Streams);
  std::string_view usage;
};

constexpr std::array kCommands{
    CommandEntry{"run", RunCommand, "run LEVELFILE [--clock MS] < SCRIPT"},
    CommandEntry{"compile", CompileCommand, "compile TEXT OUT"},
    CommandEntry{"decompile", DecompileCommand, "decompile LEVEL > TEXT"},
    CommandEntry{"check", CheckCommand, "check LEVEL..."},
    CommandEntry{"solve", SolveCommand, "solve LEVELFILE [--clock MS] [--tries N] [--script FILE]"},
#ifdef WOOLBIX_TOOL_PICTURE_COMMANDS
    CommandEntry{"render", RenderCommand, "render LEVEL [--set GFXFILE] [--view] --out FILE.png"},
    CommandEntry{"check-set", CheckSetCommand, "check-set GFXFILE"},
#endif
};

int Usage(std::ostream& err) {
  err << "usage: woolbix-tool COMMAND ...\n";
  for (const CommandEntry& c : kCommands) err << "  woolbix-tool " << c.usage << '\n';
  return 2;
}

}  // namespace

int Dispatch(Arguments args, Streams io) {
  if (args.empty()) return Usage(io.err);
  for (const CommandEntry& c : kCommands)
    if (args.front() == c.name) return c.run(args.subspan(1), io);
  io.err << "error: unknown command: " << args.front() << '\n';
  return Usage(io.err);
}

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

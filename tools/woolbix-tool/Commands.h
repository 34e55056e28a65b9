// The commands of woolbix-tool. Each takes its arguments (the command name
// removed) and the streams it may use, and returns the process exit status.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace tool {

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

using Arguments = std::span<const std::string>;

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

// A level drawn with the tiles of a graphics set, whole or as the player's
// first view, as a PNG picture (builds with the game's window only).
int RenderCommand(Arguments args, Streams io);
// Everything that would go wrong when the game starts on a graphics set
// (builds with the game's window only).
int CheckSetCommand(Arguments args, Streams io);

// Finds and runs the named command; prints the usage for an unknown one.
int Dispatch(Arguments args, Streams io);

// Inside a catch block: prints the error being handled as a command reports
// one ("error: FILE: TEXT" for a file, "error: TEXT" otherwise) and returns
// the failure status 1.
int ReportCommandError(std::ostream& err);

}  // namespace tool

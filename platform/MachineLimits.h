// What the machine lets each process have: how large a file it may make
// (ulimit -f) and how many files it may hold open at once (ulimit -n). Each
// program lives within both from its first line on.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

namespace platform {

// Without this, a write past the file size limit ends the program with
// SIGXFSZ, its temporary left behind and nobody told. Ignored, the signal
// turns into a write that fails with EFBIG, which the writers report as
// "File too large", naming the file, and clean up after.
void FailWritesPastTheFileSizeLimit();

// Raises the soft limit of open files to the hard one, as far as the
// program may without privileges. When even the hard limit is below
// `needed`, tells so on `err` ("PROGRAM: only 8 files may be open at
// once ...") and gives exit code 1: with too few, the window system's
// libraries end the program from inside, without a word of why.
std::optional<int> RaiseOpenFileLimit(std::string_view program, unsigned long needed, std::ostream& err);

// Both of the above, as each program's first step; an exit code when the
// program cannot go on.
std::optional<int> LiveWithinMachineLimits(std::string_view program, unsigned long neededFiles, std::ostream& err);

// What the game, the manager and the level editor need: the window system's
// connection, its wake-up pipes, the sound device and the files they read.
// Twice what the game holds open when it plays, for a sound server and a
// desktop that open more.
inline constexpr unsigned long kWindowProgramFiles = 64;
// The tool: its own input and output, and the headless window system of
// check-set and render.
inline constexpr unsigned long kToolFiles = 16;

}  // namespace platform

// A real program started as a shell starts it, with no more than the
// environment, the folder and the limits a test gives it, and what it prints
// on both streams caught in pipes (a file could not take it under a file size
// limit).
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramStart {
  std::vector<std::string> argv;         // the program's path first
  std::vector<std::string> environment;  // NAME=VALUE, all it gets
  std::string folder;                    // its current folder
  std::optional<rlim_t> fileSizeLimit;   // bytes
  std::optional<rlimit> openFileLimit;
  // Ends it, by SIGKILL, this long after it started.
  std::optional<int> killAfterMs;
};

struct ProgramEnd {
  bool signalled = false;
  int signal = 0;
  int status = -1;  // the exit status, when it exited
  std::string out, err;
};

// The program's signal dispositions are the defaults, whatever the test's own.
ProgramEnd RunProgram(const ProgramStart& start);

}  // namespace testing_support

/*
 * Adjusts the process's own limits at startup: the file size signal is ignored first, then the
 * open file limit is raised, and only the latter can yield an exit code.
 */
#include "platform/MachineLimits.h"

#include <sys/resource.h>

#include <csignal>

namespace platform {

void FailWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

std::optional<int> RaiseOpenFileLimit(std::string_view program, unsigned long needed, std::ostream& err) {
  rlimit files{};
  // A limit that cannot be read does not stop the program.
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return std::nullopt;
  if (files.rlim_cur != RLIM_INFINITY && (files.rlim_max == RLIM_INFINITY || files.rlim_cur < files.rlim_max)) {
    rlimit raised = files;
    raised.rlim_cur = files.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
  }
  // Judged by the limit now in force: soft 8 and hard 4096 become 4096, enough for 64, but if
  // raising fails, 8 still counts.
  if (files.rlim_cur == RLIM_INFINITY || files.rlim_cur >= needed) return std::nullopt;
  err << program << ": only " << files.rlim_cur << (files.rlim_cur == 1 ? " file" : " files")
      << " may be open at once, and it needs " << needed << ": raise the limit (ulimit -n)\n"
      << std::flush;
  return 1;
}

std::optional<int> LiveWithinMachineLimits(std::string_view program, unsigned long neededFiles, std::ostream& err) {
  FailWritesPastTheFileSizeLimit();
  return RaiseOpenFileLimit(program, neededFiles, err);
}

}  // namespace platform

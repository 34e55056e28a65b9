/*
 * Runs a program in a child process and gathers what it writes until both its output streams are
 * closed. RunProgram builds the argument and environment arrays, forks, and lets the child turn
 * itself into the program in BecomeTheProgram. The parent meanwhile reads both pipes through poll,
 * so that a full pipe on one stream cannot stall the child while the other is read. Only when both
 * have ended does it wait for the child and split the wait status into signal and exit status.
 */
#include "tests/support/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>

#include "platform/Error.h"

namespace testing_support {

namespace {

// The pointers lead into the strings of `words`, which must outlive the result unchanged. The null
// at the end is how execve finds the end of the list.
std::vector<char*> Pointers(const std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// Only calls that are safe between fork and exec.
[[noreturn]] void BecomeTheProgram(const ProgramStart& start, char* const* argv, char* const* env, int out, int err) {
  for (int signal = 1; signal < NSIG; ++signal) std::signal(signal, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // Input is at its end from the first read. The copies dup2 makes do not inherit O_CLOEXEC, so 0,
  // 1 and 2 stay open across execve.
  const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (input < 0 || ::dup2(input, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
  // Nothing of the test's own is handed on: an open file limit counts them.
  ::close_range(3, ~0U, 0);
  if (!start.folder.empty() && ::chdir(start.folder.c_str()) != 0) ::_exit(126);
  if (start.fileSizeLimit) {
    // Soft and hard limit alike, so the program cannot raise it again.
    const rlimit size{*start.fileSizeLimit, *start.fileSizeLimit};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(126);
  }
  // Set after /dev/null was opened: under a limit of 8, open would fail once the numbers below 8
  // were taken.
  if (start.openFileLimit && ::setrlimit(RLIMIT_NOFILE, &*start.openFileLimit) != 0) ::_exit(126);
  ::execve(argv[0], argv, env);
  ::_exit(127);
}

}  // namespace

ProgramEnd RunProgram(const ProgramStart& start) {
  const std::vector<char*> argv = Pointers(start.argv);
  const std::vector<char*> env = Pointers(start.environment);
  int out[2], err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw platform::Error("no pipes");
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child < 0) throw platform::Error("cannot fork");
  if (child == 0) BecomeTheProgram(start, argv.data(), env.data(), out[1], err[1]);
  ::close(out[1]);
  ::close(err[1]);
  ProgramEnd end;
  pollfd ends[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[2] = {&end.out, &end.err};
  int open = 2;
  bool killed = false;
  // A pipe ends only when no process holds its write end, hence the parent's own two closes above.
  while (open > 0) {
    int wait = -1;
    if (start.killAfterMs && !killed) {
      const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                started);
      // With 60000 allowed and 59990 passed, poll waits 10 ms more; past the time it is 0, not a
      // negative number, which would wait for ever.
      wait = std::max(0, *start.killAfterMs - static_cast<int>(passed.count()));
    }
    const int ready = ::poll(ends, 2, wait);
    if (ready < 0) continue;
    if (ready == 0) {
      ::kill(child, SIGKILL);
      // The loop goes on without a time limit, to collect what was printed before the kill.
      killed = true;
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      // poll skips an entry whose descriptor is -1. A closed pipe may report only POLLHUP, so any
      // event leads to a read, which then returns 0.
      if (ends[i].fd < 0 || ends[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(ends[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        ::close(ends[i].fd);
        ends[i].fd = -1;
        --open;
      }
    }
  }
  int raw = 0;
  ::waitpid(child, &raw, 0);
  end.signalled = WIFSIGNALED(raw);
  end.signal = end.signalled ? WTERMSIG(raw) : 0;
  end.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return end;
}

}  // namespace testing_support

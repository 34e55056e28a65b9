// The tool writing into a pipe whose reader has already quit: the lost
// output is a failure that is told, not a silent death by a signal.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/GameState.h"
#include "tests/support/LevelBuilder.h"

namespace {

struct Ending {
  bool signalled = false;
  int status = -1;
  std::string err;
};

// Standard output is a pipe with no reader left; standard error a file.
Ending RunIntoClosedPipe(const std::vector<std::string>& words, const std::string& errFile) {
  int ends[2];
  EXPECT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  Ending ending;
  if (spawned != 0) return ending;
  int raw = 0;
  ::waitpid(child, &raw, 0);
  ending.signalled = WIFSIGNALED(raw);
  ending.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  ending.err = testing_support::ReadFile(errFile);
  return ending;
}

TEST(OutputPipeTest, AReaderThatQuitIsAnErrorWithAMessage) {
  testing_support::TempDir dir;
  testing_support::LevelBuilder().Set(2, 2, rules::Player).WriteTo(dir / "l.lvl");
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{WOOLBIX_TOOL, "decompile", dir / "l.lvl"}, {WOOLBIX_TOOL, "--help"}}) {
    const Ending e = RunIntoClosedPipe(words, dir / "err");
    EXPECT_FALSE(e.signalled) << words[1];
    EXPECT_EQ(e.status, 1) << words[1];
    EXPECT_NE(e.err.find("error: standard output: Broken pipe"), std::string::npos) << words[1] << ": " << e.err;
  }
}

}  // namespace

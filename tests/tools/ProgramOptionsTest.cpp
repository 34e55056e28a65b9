// The three programs as a shell runs them: --help, --version and a wrong
// option, and the manual page made from the same source as the help.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LevelBuilder.h"

namespace {

struct Program {
  const char* name;
  const char* path;
  const char* page;
};

std::vector<Program> Programs() {
  std::vector<Program> programs{{"woolbix-tool", WOOLBIX_TOOL, WOOLBIX_TOOL_PAGE}};
#ifdef WOOLBIX_GAME
  programs.push_back({"woolbix", WOOLBIX_GAME, WOOLBIX_GAME_PAGE});
  programs.push_back({"woolart", WOOLART, WOOLART_PAGE});
#endif
  return programs;
}

std::string Slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  int status = -1;
  std::string out, err;
};

class ProgramOptionsTest : public testing::Test {
 protected:
  // Runs in an empty folder, headless: nothing there for the game or the
  // manager to read, so only the options can make them end at once.
  Outcome Run(const Program& program, const std::string& arguments) {
    const std::string command = "cd '" + temp.path().string() + "' && QT_QPA_PLATFORM=offscreen '" + program.path +
                                "' " + arguments + " >'" + temp / "out" + "' 2>'" + temp / "err" + "' </dev/null";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(temp / "out"), Slurp(temp / "err")};
  }
  testing_support::TempDir temp;
};

TEST_F(ProgramOptionsTest, HelpGoesToStandardOutputAndEndsWell) {
  for (const Program& p : Programs()) {
    const Outcome o = Run(p, "--help");
    EXPECT_EQ(o.status, 0) << p.name;
    EXPECT_TRUE(o.out.starts_with(std::string("usage: ") + p.name + " ")) << p.name << ": " << o.out;
    EXPECT_NE(o.out.find("--version"), std::string::npos) << p.name;
    EXPECT_EQ(o.err, "") << p.name;
  }
}

TEST_F(ProgramOptionsTest, VersionIsTheProjectsOwn) {
  for (const Program& p : Programs()) {
    const Outcome o = Run(p, "--version");
    EXPECT_EQ(o.status, 0) << p.name;
    EXPECT_EQ(o.out, std::string(p.name) + " " + WOOLBIX_VERSION + "\n");
  }
}

TEST_F(ProgramOptionsTest, AnUnknownOptionGivesTheUsageOnStandardErrorAndExitStatusTwo) {
  for (const Program& p : Programs()) {
    const Outcome o = Run(p, "--frobnicate");
    EXPECT_EQ(o.status, 2) << p.name;
    EXPECT_EQ(o.out, "") << p.name;
    EXPECT_NE(o.err.find("--frobnicate"), std::string::npos) << p.name << ": " << o.err;
    EXPECT_NE(o.err.find(std::string("usage: ") + p.name), std::string::npos) << p.name << ": " << o.err;
  }
}

// The page and the help come from one source: every option and command the
// help lists is in the page, the page names its program and section.
TEST_F(ProgramOptionsTest, TheManualPageTellsWhatTheHelpTells) {
  for (const Program& p : Programs()) {
    const std::string page = Slurp(p.page);
    std::string title = p.name;
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_NE(page.find(".TH " + title + " "), std::string::npos) << p.page;
    for (const char* option : {"\\-\\-help", "\\-\\-version"})
      EXPECT_NE(page.find(option), std::string::npos) << p.page;
    const std::string help = Run(p, "--help").out;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("  ") || line[2] == ' ') continue;  // items only
      std::string term = line.substr(2, line.find("  ", 2) - 2), roff;
      for (char c : term) roff += c == '-' ? std::string("\\-") : std::string(1, c);
      EXPECT_NE(page.find(".B " + roff + "\n"), std::string::npos) << p.page << " lacks " << term;
    }
  }
}

}  // namespace

// Every bundled level is won by its recorded script, replayed through the
// woolbix-tool program itself at the clock recorded for it. A change to the
// rules that breaks a level shows here at once.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BundledLevels.h"

namespace {

namespace fs = std::filesystem;

struct Solution {
  std::string level;  // "level01", "night01"
  std::string clock;
};

// The clock of each level's script: "levelNN MS" a line; `#` starts a comment.
std::vector<Solution> RecordedSolutions() {
  std::vector<Solution> solutions;
  std::ifstream in(fs::path(WOOLBIX_SOLUTIONS_DIR) / "clocks.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    Solution s;
    if (fields >> s.level >> s.clock) solutions.push_back(s);
  }
  return solutions;
}

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// The program's standard output, run through the shell for the redirection.
std::string Output(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  std::array<char, 4096> buffer{};
  for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), got);
  status = ::pclose(pipe);
  return out;
}

void PrintTo(const Solution& s, std::ostream* os) { *os << s.level << " at clock " << s.clock; }

class BundledLevel : public testing::TestWithParam<Solution> {};

TEST_P(BundledLevel, IsWonByItsScript) {
  const Solution& s = GetParam();
  const fs::path level = fs::path(WOOLBIX_GAME_DIR) / (s.level + ".lvl");
  const fs::path script = fs::path(WOOLBIX_SOLUTIONS_DIR) / (s.level + ".script");
  ASSERT_TRUE(fs::exists(level)) << level;
  ASSERT_TRUE(fs::exists(script)) << script;
  int status = -1;
  const std::string out = Output(
      Quoted(WOOLBIX_TOOL) + " run " + Quoted(level) + " --clock " + s.clock + " < " + Quoted(script), status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("LevelOver won\n"), std::string::npos) << s.level << " at clock " << s.clock;
  EXPECT_EQ(out.find("LevelOver lost"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Recorded, BundledLevel, testing::ValuesIn(RecordedSolutions()),
                         [](const testing::TestParamInfo<Solution>& info) { return info.param.level; });

TEST(BundledLevels, EachHasARecordedWin) {
  const std::vector<Solution> solutions = RecordedSolutions();
  for (const testing_support::BundledLevel& level : testing_support::BundledLevels(WOOLBIX_GAME_DIR, {})) {
    const std::string& name = level.name;
    int entries = 0;
    for (const Solution& s : solutions) entries += s.level == name ? 1 : 0;
    EXPECT_EQ(entries, 1) << name << " in clocks.txt";
  }
}

}  // namespace

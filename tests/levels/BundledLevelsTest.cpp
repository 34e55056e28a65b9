// The sixteen levels the game ships with, as the build lays them out: the
// level list names them all, each loads, and each is exactly its source.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LevelBuilder.h"
#include "tests/support/ToolRun.h"
#include "tools/woolbix-tool/LevelText.h"

namespace {

const std::filesystem::path kGameDir = WOOLBIX_GAME_DIR;
const std::filesystem::path kSourceDir = WOOLBIX_LEVEL_SOURCE_DIR;

std::string LevelName(int n) { return (n < 10 ? "level0" : "level") + std::to_string(n); }

int Tool(const std::vector<std::string>& args, std::string& out, std::string& err) {
  const testing_support::Outcome o = testing_support::RunTool(args);
  out = o.out;
  err = o.err;
  return o.status;
}

// The source without its comment lines is what decompiling gives back.
std::string WithoutComments(const std::string& text) {
  std::string kept;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with(';')) kept += line + "\n";
  return kept;
}

TEST(BundledLevelsTest, LevelListNamesSixteenLevelsWithCrLf) {
  const std::string list = testing_support::ReadFile(kGameDir / "levels.lst");
  std::string expected;
  for (int n = 1; n <= 16; ++n) {
    expected += LevelName(n) + ".lvl\r\n";
    EXPECT_TRUE(std::filesystem::is_regular_file(kGameDir / (LevelName(n) + ".lvl"))) << LevelName(n);
  }
  EXPECT_EQ(list, expected);
}

TEST(BundledLevelsTest, EveryLevelPassesCheck) {
  std::vector<std::string> args{"check"};
  for (int n = 1; n <= 16; ++n) args.push_back((kGameDir / (LevelName(n) + ".lvl")).string());
  std::string out;
  std::string err;
  EXPECT_EQ(Tool(args, out, err), 0) << err;
  EXPECT_EQ(err, "");
  std::size_t oks = 0;
  for (std::size_t at = out.find(": ok\n"); at != std::string::npos; at = out.find(": ok\n", at + 1)) ++oks;
  EXPECT_EQ(oks, 16u) << out;
  EXPECT_EQ(out.find("warning"), std::string::npos) << out;
  EXPECT_EQ(out.find("(no player cell"), std::string::npos) << out;
}

TEST(BundledLevelsTest, EveryLevelRoundTripsThroughItsText) {
  testing_support::TempDir dir;
  for (int n = 1; n <= 16; ++n) {
    const std::string name = LevelName(n);
    SCOPED_TRACE(name);
    const std::string level = (kGameDir / (name + ".lvl")).string();
    std::string text;
    std::string err;
    ASSERT_EQ(Tool({"decompile", level}, text, err), 0) << err;
    EXPECT_EQ(text, WithoutComments(testing_support::ReadFile(kSourceDir / (name + ".txt"))));
    testing_support::WriteFile(dir.path() / "again.txt", text);
    std::string out;
    ASSERT_EQ(Tool({"compile", dir / "again.txt", dir / "again.lvl"}, out, err), 0) << err;
    EXPECT_EQ(testing_support::ReadFile(dir.path() / "again.lvl"), testing_support::ReadFile(level));
  }
}

}  // namespace

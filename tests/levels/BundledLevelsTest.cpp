// The levels the game ships with, the day's and the night's, as the build
// lays them out: each campaign's level list names them all, each loads, and
// each is exactly its source.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/BundledLevels.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/ToolRun.h"
#include "tools/woolbix-tool/LevelText.h"

namespace {

const std::filesystem::path kGameDir = WOOLBIX_GAME_DIR;
const std::filesystem::path kSourceDir = WOOLBIX_LEVEL_SOURCE_DIR;

std::string LevelName(const std::string& prefix, int n) { return prefix + (n < 10 ? "0" : "") + std::to_string(n); }

std::vector<testing_support::BundledLevel> Levels() { return testing_support::BundledLevels(kGameDir, kSourceDir); }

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

TEST(BundledLevelsTest, EachCampaignsListNamesSixteenLevelsWithCrLf) {
  for (const auto& [prefix, list] : {std::pair{"level", "levels.lst"}, std::pair{"night", "night.lst"}}) {
    SCOPED_TRACE(list);
    std::string expected;
    for (int n = 1; n <= 16; ++n) {
      const std::string name = LevelName(prefix, n);
      expected += name + ".lvl\r\n";
      EXPECT_TRUE(std::filesystem::is_regular_file(kGameDir / (name + ".lvl"))) << name;
    }
    EXPECT_EQ(testing_support::ReadFile(kGameDir / list), expected);
  }
}

// A graphics set is a campaign: the set's second line names its level list.
TEST(BundledLevelsTest, EachSetNamesItsCampaignsList) {
  const auto secondLine = [](const std::filesystem::path& set) {
    const std::string text = testing_support::ReadFile(set);
    const std::size_t from = text.find("\r\n") + 2;
    return text.substr(from, text.find("\r\n", from) - from);
  };
  EXPECT_EQ(secondLine(kGameDir / "gfx.dat"), "levels.lst");
  EXPECT_EQ(secondLine(kGameDir / "woolbix.wbx"), "levels.lst");
  EXPECT_EQ(secondLine(kGameDir / "night.wbx"), "night.lst");
}

TEST(BundledLevelsTest, EveryLevelPassesCheck) {
  std::vector<std::string> args{"check"};
  for (const testing_support::BundledLevel& level : Levels()) args.push_back(level.file.string());
  std::string out;
  std::string err;
  EXPECT_EQ(Tool(args, out, err), 0) << err;
  EXPECT_EQ(err, "");
  std::size_t oks = 0;
  for (std::size_t at = out.find(": ok\n"); at != std::string::npos; at = out.find(": ok\n", at + 1)) ++oks;
  EXPECT_EQ(oks, args.size() - 1) << out;
  EXPECT_EQ(out.find("warning"), std::string::npos) << out;
  EXPECT_EQ(out.find("(no player cell"), std::string::npos) << out;
}

TEST(BundledLevelsTest, EveryLevelRoundTripsThroughItsText) {
  testing_support::TempDir dir;
  for (const testing_support::BundledLevel& bundled : Levels()) {
    SCOPED_TRACE(bundled.name);
    const std::string level = bundled.file.string();
    std::string text;
    std::string err;
    ASSERT_EQ(Tool({"decompile", level}, text, err), 0) << err;
    EXPECT_EQ(text, WithoutComments(testing_support::ReadFile(bundled.source)));
    testing_support::WriteFile(dir.path() / "again.txt", text);
    std::string out;
    ASSERT_EQ(Tool({"compile", dir / "again.txt", dir / "again.lvl"}, out, err), 0) << err;
    EXPECT_EQ(testing_support::ReadFile(dir.path() / "again.lvl"), testing_support::ReadFile(level));
  }
}

// The level's rows, row y at [y], from its source.
std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.starts_with(';') && !line.starts_with("needed")) rows.push_back(line);
  }
  return rows;
}

// A snail that stops in a lane one cell wide before a guard's block never
// moves on, and once the lane's door is open it may stop there: then the
// pen is shut for good. So no block stands at the end of such a lane from a
// door; the door stands right before the block.
TEST(BundledLevelsTest, NoLaneOneCellWideLeadsFromADoorToABlock) {
  const auto open = [](char c) { return c != '#'; };
  for (const testing_support::BundledLevel& level : Levels()) {
    SCOPED_TRACE(level.name);
    const std::vector<std::string> rows = Rows(testing_support::ReadFile(level.source));
    ASSERT_EQ(rows.size(), 51u);
    const auto at = [&rows](int x, int y) { return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; };
    for (int y = 1; y < 50; ++y)
      for (int x = 1; x < 50; ++x) {
        if (at(x, y) != 'D') continue;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          int cx = x + dx;
          int cy = y + dy;
          int lane = 0;
          // A lane cell: empty, walled on both sides across the way.
          while (cx > 0 && cy > 0 && cx < 50 && cy < 50 && at(cx, cy) == '.' && !open(at(cx + dy, cy + dx)) &&
                 !open(at(cx - dy, cy - dx))) {
            ++lane;
            cx += dx;
            cy += dy;
          }
          EXPECT_FALSE(lane > 0 && at(cx, cy) == 'B') << "door at " << x << ',' << y << ": " << lane << " lane cells";
        }
      }
  }
}

}  // namespace

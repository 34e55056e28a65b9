#include <filesystem>

#include <gtest/gtest.h>

#include "platform/FileNames.h"
#include "tests/support/LevelBuilder.h"

namespace {

using platform::ResolveFileName;

TEST(FileNamesTest, NamesWrittenForTheOldPlatformResolve) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Tiles" / "Day");
  testing_support::WriteFile(dir.path() / "Tiles" / "Day" / "Wall.bmp", "w");
  testing_support::WriteFile(dir.path() / "exact.BMP", "e");
  const std::string root = dir.path().string();

  const std::pair<std::string, std::string> cases[] = {
      {root + "/Tiles/Day/Wall.bmp", root + "/Tiles/Day/Wall.bmp"},
      {root + "/tiles/day/wall.bmp", root + "/Tiles/Day/Wall.bmp"},
      {root + "\\TILES\\DAY\\WALL.BMP", root + "/Tiles/Day/Wall.bmp"},
      {root + "/Tiles\\day/WALL.bmp", root + "/Tiles/Day/Wall.bmp"},
      {root + "/EXACT.bmp", root + "/exact.BMP"},
      {root + "/missing.bmp", root + "/missing.bmp"},
      {root + "/tiles/missing/wall.bmp", root + "/tiles/missing/wall.bmp"},
      {"", ""},
  };
  for (const auto& [written, found] : cases) EXPECT_EQ(ResolveFileName(written), found) << written;
}

TEST(FileNamesTest, AnExactNameWinsAndTiesGoToByteOrder) {
  testing_support::TempDir dir;
  for (const char* name : {"Gfx.dat", "GFX.DAT", "gfx.dat"}) testing_support::WriteFile(dir.path() / name, name);
  const std::string root = dir.path().string() + "/";
  EXPECT_EQ(ResolveFileName(root + "gfx.dat"), root + "gfx.dat");
  EXPECT_EQ(ResolveFileName(root + "gFX.dat"), root + "GFX.DAT");
}

TEST(FileNamesTest, EntryExistsForAnyKindOfEntry) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Sub");
  testing_support::WriteFile(dir.path() / ".hidden", "");
  EXPECT_TRUE(platform::EntryExists(dir / "sub"));
  EXPECT_TRUE(platform::EntryExists(dir / ".HIDDEN"));
  EXPECT_FALSE(platform::EntryExists(dir / "nothing"));
  EXPECT_FALSE(platform::EntryExists(""));
}

TEST(FileNamesTest, UpperCaseTouchesOnlyLatinLetters) {
  EXPECT_EQ(platform::UpperCase("Paper clip-\xe9z"), "PAPER CLIP-\xe9Z");
}

}  // namespace

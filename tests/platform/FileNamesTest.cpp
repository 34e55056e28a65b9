/*
 * Checks how a file name is matched to what is on disk when its letter case, separators or
 * encoding differ. ResolveFileName returns the name found, or the name as written if there is
 * none; EntryExists and FileLookup answer only whether something is there. The tests build small
 * folders and need a file system that tells upper from lower case, since some hold names that
 * differ in nothing else.
 */
#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/FileNames.h"
#include "tests/support/FaultySysCalls.h"
#include "tests/support/LevelBuilder.h"

namespace {

using platform::ResolveFileName;

TEST(FileNamesTest, NamesWrittenForTheOldPlatformResolve) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Tiles" / "Day");
  testing_support::WriteFile(dir.path() / "Tiles" / "Day" / "Wall.bmp", "w");
  testing_support::WriteFile(dir.path() / "exact.BMP", "e");
  const std::string root = dir.path().string();

  // Each folder on the way is matched without regard to case, and a backslash separates like a
  // slash. If any part is missing, the whole name comes back as written: /tiles/missing/wall.bmp
  // keeps its small t although Tiles exists.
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
  // No exact match, so the first in byte order wins: GFX.DAT comes before Gfx.dat because F is
  // 0x46 and f is 0x66.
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

// The old platform wrote names in code page 1252; here they are UTF-8.
TEST(FileNamesTest, ANameInCodePage1252FindsItsFileInUtf8) {
  testing_support::TempDir dir;
  testing_support::WriteFile(dir.path() / "w\xc3\xa4ll.bmp", "w");   // wäll.bmp
  testing_support::WriteFile(dir.path() / "\xe2\x82\xac.wav", "e");  // €.wav
  testing_support::WriteFile(dir.path() / "caf\xe9.lvl", "old");     // a name of bytes, kept as it is
  const std::string root = dir.path().string() + "/";
  // \xe4 is ä in code page 1252 and \xc3\xa4 in UTF-8, so this match needs the conversion as well
  // as the folding of W, L and the extension.
  EXPECT_EQ(ResolveFileName(root + "W\xe4LL.BMP"), root + "w\xc3\xa4ll.bmp");
  EXPECT_EQ(ResolveFileName(root + "\x80.WAV"), root + "\xe2\x82\xac.wav");
  EXPECT_EQ(ResolveFileName(root + "CAF\xe9.LVL"), root + "caf\xe9.lvl");  // the bytes first
  EXPECT_EQ(ResolveFileName(root + "caf\xe8.lvl"), root + "caf\xe8.lvl");  // nothing: unchanged
}

// One pass reads each folder once, so it sees the folder as it was then.
TEST(FileNamesTest, ALookupPassReadsEachFolderOnce) {
  testing_support::TempDir dir;
  const std::string root = dir.path().string() + "/";
  platform::FileLookup lookup;
  // This miss reads the folder while it is empty, and the pass remembers that. The file written
  // next therefore stays unseen under another case until a new FileLookup reads the folder again.
  EXPECT_FALSE(lookup.Exists(root + "LATE.LVL"));
  testing_support::WriteFile(dir.path() / "late.lvl", "");
  EXPECT_FALSE(lookup.Exists(root + "LATE.LVL"));
  EXPECT_TRUE(lookup.Exists(root + "late.lvl"));  // an exact name needs no folder read
  EXPECT_TRUE(platform::FileLookup().Exists(root + "LATE.LVL"));
}

// Every look at the disk goes through the seam: a folder that cannot be
// read matches nothing, and an entry that cannot be looked at is not there.
TEST(FileNamesTest, LookupsGoThroughTheSystemCallsGiven) {
  testing_support::FaultySysCalls sys;
  testing_support::TempDir dir;
  testing_support::WriteFile(dir.path() / "wall.bmp", "w");
  const std::string root = dir.path().string() + "/";
  EXPECT_EQ(ResolveFileName(root + "WALL.BMP", sys), root + "wall.bmp");
  // Only the folder in which the exact name failed is listed; its parents are found by their exact
  // names.
  EXPECT_EQ(sys.folderReads, 1);
  sys.failStat = EACCES;
  EXPECT_FALSE(platform::EntryExists(root + "wall.bmp", sys));
  // When the look at entries fails, the name comes back as written, not as wall.bmp.
  EXPECT_EQ(ResolveFileName(root + "WALL.BMP", sys), root + "WALL.BMP");
}

TEST(FileNamesTest, EntriesThatLeadNowhereStillExist) {
  testing_support::TempDir dir;
  // The link points to itself, so following it can only fail. Existence is thus asked of the link,
  // not of its target.
  std::filesystem::create_symlink("loop", dir.path() / "loop");
  std::filesystem::create_symlink("nothing", dir.path() / "dangling");
  EXPECT_TRUE(platform::EntryExists(dir / "loop"));
  EXPECT_TRUE(platform::EntryExists(dir / "DANGLING"));
}

TEST(FileNamesTest, UpperCaseTouchesOnlyLatinLetters) {
  // \xe9 is é in code page 1252, and a full upper-casing would make it \xc9. It has to stay, while
  // the z after it changes.
  EXPECT_EQ(platform::UpperCase("Paper clip-\xe9z"), "PAPER CLIP-\xe9Z");
}

}  // namespace

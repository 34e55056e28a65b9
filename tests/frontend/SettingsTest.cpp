/*
 * Checks how settings are saved to and loaded from a file, mostly with damaged or awkward things
 * at its path. Each test works in a temporary folder of its own, prepares what stands at the path,
 * and then calls SaveSettings and LoadSettings on it. Loading has to give defaults for whatever it
 * cannot use, while saving has to report failure and leave in place what it may not replace. A
 * size bound of 64 KiB holds for both directions.
 */
#include "frontend/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/LevelBuilder.h"
#include "tests/support/TestFiles.h"

namespace frontend_test {
namespace {

using frontend::GameSettings;

class SettingsTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  // Initialised from dir, so it has to be declared after it. Neither of the two folders in it
  // exists when a test starts.
  const std::string path = dir / "config/woolbix/woolbix.conf";
  QString File() const { return QString::fromStdString(path); }

  // Makes the folders first, since an ofstream creates a file but not the directories above it.
  void Write(const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Read() const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(SettingsTest, WhatIsSavedIsLoadedAgainInAFolderMadeForIt) {
  // The first three values are zoom, full screen and mute; nullopt stands for no zoom chosen. Only
  // the first save has to make the folder, the later ones replace a file.
  for (const GameSettings& settings :
       {GameSettings{}, GameSettings{3, true, true}, GameSettings{std::nullopt, false, true},
        GameSettings{8, false, false}, GameSettings{2, true, false, true, frontend::PlaySpeed::Normal, false}}) {
    ASSERT_TRUE(frontend::SaveSettings(File(), settings));
    EXPECT_EQ(frontend::LoadSettings(File()), settings);
  }
}

// A relative XDG_CONFIG_HOME put the file in the game folder the game was
// started in.
TEST_F(SettingsTest, TheFileIsInTheUsersConfigurationFolderNeverARelativeOne) {
  // Stands in for the environment, so the result does not depend on the machine. The relative
  // "config" is passed over and the path is built from HOME.
  const auto env = [](const char* name) -> const char* {
    if (std::string_view(name) == "HOME") return "/home/p";
    if (std::string_view(name) == "XDG_CONFIG_HOME") return "config";
    return nullptr;
  };
  EXPECT_EQ(frontend::SettingsFilePath(env), QStringLiteral("/home/p/.config/woolbix/woolbix.conf"));
}

TEST_F(SettingsTest, NoFileGivesTheDefaults) {
  EXPECT_EQ(frontend::LoadSettings(File()), GameSettings{});
  EXPECT_EQ(frontend::LoadSettings(QString()), GameSettings{});
}

TEST_F(SettingsTest, ADamagedFileGivesTheDefaultsForWhatItDoesNotSayPlainly) {
  struct Case {
    std::string bytes;
    GameSettings expected;
  };
  // Each value is judged by itself: zoom=-2 is dropped while the mute=true beside it counts. The
  // oversized file is different: its first lines are valid, yet none is used. Byte strings that
  // begin with a zero are given a length, because without it they would end at that zero.
  const Case cases[] = {
      {std::string("\x00\xff\xfe[[[\x01=\n=\n\x7f", 13), {}},
      {"[General]\nmute=banana\nfullscreen=yes please\nzoom=99\n", {}},
      {"[General]\nzoom=-2\nmute=true\n", {std::nullopt, false, true}},
      {"[General]\nzoom=2x\nfullscreen=1\n", {std::nullopt, true, false}},
      {"[General]\nzoom=4\nmute=true\n" + std::string(70'000, '#'), {}},  // too big to be ours
      {"", {}},
  };
  for (const Case& c : cases) {
    Write(c.bytes);
    EXPECT_EQ(frontend::LoadSettings(File()), c.expected) << c.bytes.substr(0, 40);
  }
}

TEST_F(SettingsTest, SavingOverADamagedFileMendsIt) {
  // The length of 18 keeps the leading zero byte in the string.
  Write(std::string("\x00\xff[General\nmute=\x01\x02", 18));
  ASSERT_TRUE(frontend::SaveSettings(File(), GameSettings{2, false, true}));
  EXPECT_EQ(frontend::LoadSettings(File()), (GameSettings{2, false, true}));
}

TEST_F(SettingsTest, WhatIsNotARegularFileIsNeitherReadNorReplaced) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // Opening the FIFO would wait for a writer for ever.
  EXPECT_EQ(frontend::LoadSettings(File()), GameSettings{});
  EXPECT_FALSE(frontend::SaveSettings(File(), GameSettings{2, true, true}));
  EXPECT_TRUE(std::filesystem::is_fifo(path));
  // Clears the path so that the next kind of entry can take its place.
  std::filesystem::remove(path);

  std::filesystem::create_directory(path);
  EXPECT_EQ(frontend::LoadSettings(File()), GameSettings{});
  EXPECT_FALSE(frontend::SaveSettings(File(), GameSettings{2, true, true}));
  EXPECT_TRUE(std::filesystem::is_directory(path));
  std::filesystem::remove(path);

  // A character device of its own, like /dev/zero: it would never end.
  if (mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 5)) != 0) GTEST_SKIP() << "no devices made here";
  // Reached only where the device could be made, which commonly takes special rights; elsewhere
  // the test is skipped after the FIFO and the directory have been checked.
  EXPECT_EQ(frontend::LoadSettings(File()), GameSettings{});
  EXPECT_FALSE(frontend::SaveSettings(File(), GameSettings{2, true, true}));
  EXPECT_TRUE(std::filesystem::is_character_file(path));
}

TEST_F(SettingsTest, AFileTooBigToBeReadIsNotReplaced) {
  // Sparse, so no disk is spent; reading it whole took gigabytes.
  Write("[General]\nmute=true\nzoom=3\n");
  std::filesystem::resize_file(path, 1'500'000'000);
  // The file still begins with a valid mute and zoom, but its size alone rules them out.
  EXPECT_EQ(frontend::LoadSettings(File()), GameSettings{});
  EXPECT_FALSE(frontend::SaveSettings(File(), GameSettings{2, true, false}));
  EXPECT_EQ(std::filesystem::file_size(path), 1'500'000'000U);
  std::string start(9, '\0');
  std::ifstream(path, std::ios::binary).read(start.data(), 9);
  EXPECT_EQ(start, "[General]");

  // One byte past the bound is just as much not ours; at the bound it is.
  std::filesystem::resize_file(path, 64 * 1024 + 1);
  // 65,537 bytes are refused.
  EXPECT_FALSE(frontend::SaveSettings(File(), GameSettings{2, true, false}));
  // 65,536 bytes are accepted, and the save then replaces the file with the new settings.
  std::filesystem::resize_file(path, 64 * 1024);
  EXPECT_TRUE(frontend::SaveSettings(File(), GameSettings{2, true, false}));
  EXPECT_EQ(frontend::LoadSettings(File()), (GameSettings{2, true, false}));
}

// SIGXFSZ ended the game here, its temporary left beside the file. Ignored,
// as the game's main has it, the write fails and says why.
TEST_F(SettingsTest, AFileSizeLimitKeepsTheOldFileLeavesNothingBesideItAndSaysWhy) {
  Write("[General]\nmute=true\n");
  frontend::SaveResult result;
  {
    // The block ends the limit's lifetime before the checks below, which read the file and list
    // the folder.
    const testing_support::FileSizeLimit limit(12);
    // Without a limit in force the save would succeed, so the test stops here rather than blame
    // SaveSettings.
    ASSERT_TRUE(limit.Holds());
    result = frontend::SaveSettings(File(), GameSettings{3, true, false});
  }

  EXPECT_FALSE(result.saved);
  EXPECT_EQ(result.failure, "Can't write " + path + ": File too large");
  EXPECT_EQ(Read(), "[General]\nmute=true\n");
  std::vector<std::string> entries;
  // The whole folder is listed, so a leftover temporary of any name would appear as a second
  // entry.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    entries.push_back(entry.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"woolbix.conf"});
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeIsReportedAsNotSaved) {
  // A plain file named config stands where the path needs a folder, so config/woolbix cannot be
  // made.
  std::ofstream(dir / "config") << "a file where the folder should be";
  EXPECT_FALSE(frontend::SaveSettings(File(), GameSettings{2, true, true}));
  EXPECT_EQ(frontend::LoadSettings(File()), GameSettings{});
}

TEST_F(SettingsTest, ALinkToTheSettingsFileIsFollowedAndKept) {
  const std::string target = dir / "dotfiles.conf";
  std::ofstream(target) << "[General]\nmute=false\n";
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::filesystem::create_symlink(target, path);
  // The save has to write through the link: the link stays a link, and the new values are found
  // when the target is loaded by its own path.
  ASSERT_TRUE(frontend::SaveSettings(File(), GameSettings{std::nullopt, false, true}));
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_EQ(frontend::LoadSettings(QString::fromStdString(target)), (GameSettings{std::nullopt, false, true}));
}

}  // namespace
}  // namespace frontend_test

// The installed launcher: each user's own game folder, filled from the
// installed default set on the first start and never overwritten.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/LevelBuilder.h"

namespace frontend_test {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest() {
    // An installation under a prefix of its own, with a game that only tells
    // where it was started.
    const fs::path bin = root.path() / WOOLBIX_INSTALL_BINDIR;
    fs::create_directories(bin);
    fs::copy_file(WOOLBIX_LAUNCHER, bin / "woolbix-launcher");
    WriteFile(bin / "woolbix", "#!/bin/sh\npwd > \"$STARTED_IN\"\n");
    fs::permissions(bin / "woolbix-launcher", fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(bin / "woolbix", fs::perms::owner_all, fs::perm_options::add);
    installed = root.path() / WOOLBIX_INSTALL_GAME_DIR;
    fs::create_directories(installed / "day");
    WriteFile(installed / "gfx.dat", "installed set\r\n");
    WriteFile(installed / "levels.lst", "level01.lvl\r\n");
    WriteFile(installed / "day" / "wall.bmp", "BM");
    home = root.path() / "home";
    fs::create_directories(home);
  }

  // Runs the launcher as a user with this home and XDG_DATA_HOME.
  int Launch(const std::string& xdgDataHome = "") const {
    const std::string command = "cd / && HOME='" + home.string() + "' XDG_DATA_HOME='" + xdgDataHome +
                                "' STARTED_IN='" + (root.path() / "started").string() + "' '" +
                                (root.path() / WOOLBIX_INSTALL_BINDIR / "woolbix-launcher").string() + "'";
    return std::system(command.c_str());
  }
  std::string StartedIn() const {
    std::string line = ReadFile(root.path() / "started");
    return line.substr(0, line.find('\n'));
  }

  testing_support::TempDir root;
  fs::path installed;
  fs::path home;
};

TEST_F(LauncherTest, TheFirstStartFillsTheUsersFolderAndRunsTheGameThere) {
  ASSERT_EQ(Launch(), 0);
  const fs::path folder = home / ".local" / "share" / "woolbix";
  EXPECT_EQ(StartedIn(), fs::canonical(folder).string());
  EXPECT_EQ(ReadFile(folder / "gfx.dat"), "installed set\r\n");
  EXPECT_EQ(ReadFile(folder / "day" / "wall.bmp"), "BM");
}

TEST_F(LauncherTest, TheUsersOwnFilesAreNeverReplaced) {
  const fs::path folder = root.path() / "data" / "woolbix";
  fs::create_directories(folder);
  // A folder that has no set yet, but a level list of the user's own.
  WriteFile(folder / "levels.lst", "mine\r\n");
  ASSERT_EQ(Launch((root.path() / "data").string()), 0);
  EXPECT_EQ(StartedIn(), fs::canonical(folder).string());
  EXPECT_EQ(ReadFile(folder / "levels.lst"), "mine\r\n");
  EXPECT_EQ(ReadFile(folder / "gfx.dat"), "installed set\r\n");

  // The set the manager installed later survives the next start.
  WriteFile(folder / "gfx.dat", "night set\r\n");
  fs::remove(folder / "day" / "wall.bmp");
  ASSERT_EQ(Launch((root.path() / "data").string()), 0);
  EXPECT_EQ(ReadFile(folder / "gfx.dat"), "night set\r\n");
  EXPECT_FALSE(fs::exists(folder / "day" / "wall.bmp"));
}

}  // namespace
}  // namespace frontend_test

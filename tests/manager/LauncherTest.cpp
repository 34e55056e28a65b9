// The installed launcher starts the manager in the folder the game plays in.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/LevelBuilder.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace fs = std::filesystem;

// An installed tree in a temporary prefix, with a stand-in for the program
// that notes where it was started.
struct InstalledTree {
  explicit InstalledTree(const fs::path& prefix) : bin(prefix / "bin"), game(prefix / "share/woolbix/game") {
    fs::create_directories(bin);
    fs::create_directories(game / "day");
    fs::copy_file(WOOLART_LAUNCHER, bin / "woolart-launcher");
    WriteFile(bin / "woolart", "#!/bin/sh\npwd > \"$WHERE\"\n");
    ::chmod((bin / "woolart").c_str(), 0755);
    WriteFile(game / "gfx.dat", "Installed set\r\n");
    WriteFile(game / "night.wbx", "Night\r\n");
    WriteFile(game / "day" / "wall.bmp", "BM");
  }
  fs::path bin;
  fs::path game;
};

int RunLauncher(const fs::path& launcher, const fs::path& home, const fs::path& where) {
  const std::string command = "env -u XDG_DATA_HOME HOME='" + home.string() + "' WHERE='" + where.string() + "' '" +
                              launcher.string() + "'";
  return std::system(command.c_str());
}

TEST(LauncherTest, StartsTheManagerInTheUsersGameFolderMadeOnceFromTheInstalledSet) {
  TempDir temp;
  const InstalledTree tree(temp.path() / "prefix");
  const fs::path home = temp.path() / "home";
  fs::create_directory(home);
  const fs::path folder = home / ".local/share/woolbix";

  ASSERT_EQ(RunLauncher(tree.bin / "woolart-launcher", home, temp.path() / "where"), 0);
  EXPECT_EQ(ReadFile(temp.path() / "where"), folder.string() + "\n");
  EXPECT_EQ(ReadFile(folder / "gfx.dat"), "Installed set\r\n");
  EXPECT_EQ(ReadFile(folder / "day" / "wall.bmp"), "BM");

  // The set the user installed is theirs: a later start replaces nothing.
  WriteFile(folder / "gfx.dat", "Night\r\n");
  fs::remove(folder / "night.wbx");
  ASSERT_EQ(RunLauncher(tree.bin / "woolart-launcher", home, temp.path() / "where"), 0);
  EXPECT_EQ(ReadFile(folder / "gfx.dat"), "Night\r\n");
  EXPECT_FALSE(fs::exists(folder / "night.wbx"));
}

}  // namespace

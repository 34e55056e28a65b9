// The launchers: the player's own game folder, made whole or not at all,
// brought up to each newer installed version without touching what the
// player changed, and a failure told where a player started from the menu
// sees it.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <ctime>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LevelBuilder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

void Executable(const fs::path& file, const std::string& script) {
  WriteFile(file, "#!/bin/sh\n" + script);
  ::chmod(file.c_str(), 0755);
}

// A level big enough that a file size limit of 4 KiB cuts it, as a full
// disk cuts a copy.
std::string BigLevel(char fill) { return std::string(64 * 1024, fill); }

// The caption of a launcher's message box.
std::string TitleOf(const std::string& program) {
  return program == "woolbix" ? "WOOLBIX" : program == "woolart" ? "WOOLART" : "WOOLEDIT";
}

// An installation in a temporary prefix: the three launchers, and stand-ins for
// the programs (they note how and where they were started) and for the
// message box (it notes what it was asked to show).
class LauncherTest : public ::testing::TestWithParam<std::string> {
 protected:
  LauncherTest() {
    const fs::path prefix = root.path() / "prefix";
    const fs::path bin = prefix / WOOLBIX_INSTALL_BINDIR;
    const fs::path libexec = prefix / WOOLBIX_INSTALL_LIBEXEC_DIR;
    installed = prefix / WOOLBIX_INSTALL_GAME_DIR;
    fs::create_directories(bin);
    fs::create_directories(libexec);
    fs::copy_file(WOOLBIX_LAUNCHER, bin / "woolbix");
    fs::copy_file(WOOLART_LAUNCHER, bin / "woolart");
    fs::copy_file(WOOLEDIT_LAUNCHER, bin / "woolbix-edit");
    fs::copy_file(WOOLBIX_GAME_FOLDER_SCRIPT, libexec / "game-folder.sh");
    for (const char* program : {"woolbix", "woolart", "woolbix-edit"})
      Executable(libexec / program, std::string("echo ") + program + " \"$@\" > \"$STARTED\"; pwd >> \"$STARTED\"\n");
    Executable(libexec / "woolbix-message", "printf '%s\\n' \"$@\" > \"$MESSAGE\"\n");
    Stock("gfx.dat", "day set\r\n");
    Stock("levels.lst", "level01.lvl\r\n");
    Stock("level01.lvl", BigLevel('1'));
    Stock("day/wall.bmp", "BM wall");
    fs::create_directories(root.path() / "home");
    data = root.path() / "data";
    folder = data / "woolbix";
  }

  void Stock(const std::string& name, const std::string& bytes) {
    fs::create_directories((installed / name).parent_path());
    WriteFile(installed / name, bytes);
  }

  // Runs the launcher of the program under test with `option`, after
  // `limits` (shell commands), with XDG_DATA_HOME set or, when `xdg` is
  // false, unset.
  // The environment besides is `environment` (words for env), HOME only
  // `withHome`, in `startIn`.
  int Launch(const std::string& limits = "", bool xdg = true, const std::string& option = "--go") const {
    const std::string command = "cd '" + startIn + "' && " + limits + " env -u XDG_DATA_HOME -u HOME " +
                                (withHome ? "HOME='" + (root.path() / "home").string() + "' " : std::string()) +
                                (xdg ? "XDG_DATA_HOME='" + data.string() + "' " : std::string()) + environment +
                                " DISPLAY=:99 STARTED='" + root / "started" + "' MESSAGE='" + root / "message" + "' '" +
                                (root.path() / "prefix" / WOOLBIX_INSTALL_BINDIR / GetParam()).string() + "' " + option;
    fs::remove(root.path() / "started");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A full disk, as far as each write is concerned.
  static std::string FullDisk() { return "trap '' XFSZ; ulimit -f 8;"; }

  std::string Started() const { return fs::exists(root / "started") ? ReadFile(root / "started") : ""; }
  std::vector<std::string> Beside() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data)) names.push_back(entry.path().filename().string());
    return names;
  }

  // A stand-in for the password database's lookup, first on the PATH.
  void PasswordDatabase(const std::string& script) {
    fs::create_directories(root.path() / "bin");
    Executable(root.path() / "bin" / "getent", script);
    environment += " PATH='" + root / "bin" + ":" + std::getenv("PATH") + "'";
  }

  TempDir root;
  fs::path installed;
  fs::path data;
  fs::path folder;
  std::string environment;
  std::string startIn = "/";
  bool withHome = true;
};

// Makes an entry, a link itself and not what it leads to, `seconds` old.
void Age(const fs::path& entry, int seconds) {
  timespec times[2];
  ::clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, entry.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << entry;
}

INSTANTIATE_TEST_SUITE_P(EveryLauncher, LauncherTest, ::testing::Values("woolbix", "woolart", "woolbix-edit"));

TEST_P(LauncherTest, TheFirstStartMakesTheFolderWholeAndStartsTheProgramInIt) {
  ASSERT_EQ(Launch("", false), 0);
  const fs::path made = root.path() / "home/.local/share/woolbix";
  EXPECT_EQ(Started(), GetParam() + " --go\n" + made.string() + "\n");
  for (const char* name : {"gfx.dat", "levels.lst", "level01.lvl", "day/wall.bmp"})
    EXPECT_EQ(ReadFile(made / name), ReadFile(installed / name)) << name;

  ASSERT_EQ(Launch(), 0);
  EXPECT_EQ(Beside(), std::vector<std::string>{"woolbix"});
}

TEST_P(LauncherTest, AskingTheProgramWhatItIsMakesNoFolder) {
  for (const char* option : {"--help", "--version"}) {
    ASSERT_EQ(Launch("", true, option), 0);
    EXPECT_EQ(Started(), GetParam() + " " + option + "\n/\n");
    EXPECT_FALSE(fs::exists(data));
  }
}

TEST_P(LauncherTest, ANewerVersionRefreshesAndAddsStockFilesAndLeavesThePlayersAlone) {
  ASSERT_EQ(Launch(), 0);
  // The player edits the level list, adds a level, installs another set and
  // removes a picture.
  WriteFile(folder / "levels.lst", "mine.lvl\r\nlevel01.lvl\r\n");
  WriteFile(folder / "mine.lvl", "my level");
  WriteFile(folder / "gfx.dat", "night set\r\n");
  fs::remove(folder / "day/wall.bmp");
  // A newer version changes every one of those and adds a level.
  Stock("level01.lvl", BigLevel('2'));
  Stock("level02.lvl", "level two");
  Stock("levels.lst", "level01.lvl\r\nlevel02.lvl\r\n");
  Stock("gfx.dat", "mended day set\r\n");
  Stock("day/wall.bmp", "BM mended wall");
  Stock("mine.lvl", "a stock level of that name");

  ASSERT_EQ(Launch(), 0);
  EXPECT_EQ(ReadFile(folder / "level01.lvl"), BigLevel('2'));
  EXPECT_EQ(ReadFile(folder / "level02.lvl"), "level two");
  EXPECT_EQ(ReadFile(folder / "levels.lst"), "mine.lvl\r\nlevel01.lvl\r\n");
  EXPECT_EQ(ReadFile(folder / "mine.lvl"), "my level");
  EXPECT_EQ(ReadFile(folder / "gfx.dat"), "night set\r\n");
  EXPECT_FALSE(fs::exists(folder / "day/wall.bmp"));

  // The refreshed file is stock again for the version after.
  Stock("level01.lvl", BigLevel('3'));
  ASSERT_EQ(Launch(), 0);
  EXPECT_EQ(ReadFile(folder / "level01.lvl"), BigLevel('3'));
  EXPECT_EQ(ReadFile(folder / "levels.lst"), "mine.lvl\r\nlevel01.lvl\r\n");
}

TEST_P(LauncherTest, TheChosenSetIsNeverRefreshed) {
  ASSERT_EQ(Launch(), 0);
  Stock("gfx.dat", "mended day set\r\n");
  ASSERT_EQ(Launch(), 0);
  EXPECT_EQ(ReadFile(folder / "gfx.dat"), "day set\r\n");
}

TEST_P(LauncherTest, AFullDiskOnTheFirstStartLeavesNoFolderAndSaysSo) {
  EXPECT_EQ(Launch(FullDisk()), 1);
  EXPECT_EQ(Started(), "");
  EXPECT_TRUE(Beside().empty());
  const std::string message = ReadFile(root / "message");
  EXPECT_EQ(message.substr(0, message.find('\n')), TitleOf(GetParam()));
  EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
  EXPECT_NE(message.find("File too large"), std::string::npos) << message;

  ASSERT_EQ(Launch(), 0);
  EXPECT_EQ(ReadFile(folder / "level01.lvl"), BigLevel('1'));
}

TEST_P(LauncherTest, AnUpdateCutShortIsCompletedByTheNextStart) {
  ASSERT_EQ(Launch(), 0);
  Stock("level01.lvl", BigLevel('2'));
  Stock("level02.lvl", BigLevel('n'));
  EXPECT_EQ(Launch(FullDisk()), 1);
  EXPECT_EQ(Started(), "");
  EXPECT_EQ(ReadFile(folder / "level01.lvl"), BigLevel('1'));
  EXPECT_FALSE(fs::exists(folder / "level02.lvl"));
  EXPECT_NE(ReadFile(root / "message").find("up to date"), std::string::npos);

  ASSERT_EQ(Launch(), 0);
  EXPECT_EQ(ReadFile(folder / "level01.lvl"), BigLevel('2'));
  EXPECT_EQ(ReadFile(folder / "level02.lvl"), BigLevel('n'));
  EXPECT_EQ(Beside(), std::vector<std::string>{"woolbix"});
}

TEST_P(LauncherTest, AFolderWithoutAManifestKeepsItsFilesAndGetsItsEmptyOnesFilled) {
  // As an earlier launcher left it on a full disk: the set beside empty
  // levels, and a level list the player changed.
  fs::create_directories(folder);
  WriteFile(folder / "gfx.dat", "night set\r\n");
  WriteFile(folder / "level01.lvl", "");
  WriteFile(folder / "levels.lst", "mine.lvl\r\n");
  ASSERT_EQ(Launch(), 0);
  EXPECT_EQ(ReadFile(folder / "level01.lvl"), BigLevel('1'));
  EXPECT_EQ(ReadFile(folder / "levels.lst"), "mine.lvl\r\n");
  EXPECT_EQ(ReadFile(folder / "gfx.dat"), "night set\r\n");
  EXPECT_EQ(ReadFile(folder / "day/wall.bmp"), "BM wall");
}

TEST_P(LauncherTest, NothingIsWrittenThroughALink) {
  ASSERT_EQ(Launch(), 0);
  const fs::path victim = root.path() / "victim";
  fs::create_directories(victim);
  WriteFile(victim / "level01.lvl", "victim");
  fs::remove(folder / "level01.lvl");
  fs::create_symlink(victim / "level01.lvl", folder / "level01.lvl");
  fs::remove_all(folder / "day");
  fs::create_directory_symlink(victim, folder / "day");
  Stock("level01.lvl", BigLevel('2'));
  Stock("day/new.bmp", "BM new");

  ASSERT_EQ(Launch(), 0);
  EXPECT_EQ(ReadFile(victim / "level01.lvl"), "victim");
  EXPECT_TRUE(fs::is_symlink(folder / "level01.lvl"));
  EXPECT_FALSE(fs::exists(victim / "new.bmp"));
  EXPECT_FALSE(fs::exists(victim / "wall.bmp"));
}

// A relative XDG_DATA_HOME made the game folder in whatever folder the
// launcher was started from.
TEST_P(LauncherTest, ARelativeDataFolderIsIgnored) {
  startIn = root / "here";
  fs::create_directory(startIn);
  environment = " XDG_DATA_HOME=data";
  ASSERT_EQ(Launch("", false), 0);
  const fs::path made = root.path() / "home/.local/share/woolbix";
  EXPECT_EQ(Started(), GetParam() + " --go\n" + made.string() + "\n");
  EXPECT_TRUE(fs::is_empty(startIn));
}

// It failed with "HOME: parameter not set", exit status 2, and no box.
TEST_P(LauncherTest, WithoutHomeTheHomeIsThePasswordDatabasesOrTheFailureIsTold) {
  const fs::path home = root.path() / "database home";
  fs::create_directory(home);
  PasswordDatabase("[ \"$1\" = passwd ] && [ \"$2\" = \"$(id -u)\" ] && echo \"player:x:$2:$2::" + home.string() +
                   ":/bin/sh\"\n");
  withHome = false;
  ASSERT_EQ(Launch("", false), 0);
  EXPECT_EQ(Started(), GetParam() + " --go\n" + (home / ".local/share/woolbix").string() + "\n");

  fs::remove(root / "started");
  PasswordDatabase("exit 2\n");
  EXPECT_EQ(Launch("", false), 1);
  EXPECT_EQ(Started(), "");
  const std::string title = TitleOf(GetParam());
  EXPECT_EQ(ReadFile(root / "message"), title + "\n" + title +
                                            " cannot find your home folder: HOME is not set, and the password "
                                            "database has no home for user " +
                                            std::to_string(::getuid()) + ".\n");
}

// A start killed part of the way left its temporaries for good.
TEST_P(LauncherTest, AKilledStartsLeftoversGoOnceTheyAreAMinuteOldAndOnlyThose) {
  ASSERT_EQ(Launch(), 0);
  const fs::path victim = root.path() / "victim";
  fs::create_directories(victim / "inside");
  WriteFile(victim / "inside" / "level01.lvl", "victim");
  const auto lay = [](const fs::path& entry, int age, bool folder) {
    if (folder) {
      fs::create_directories(entry / "day");
      WriteFile(entry / "day" / "wall.bmp", "BM wall");
    } else {
      WriteFile(entry, "part");
    }
    Age(entry, age);
  };
  // Removed: a first fill's folder, a stock file's copy, the manifest's.
  lay(data / ".woolbix.Ab3dEf7h", 120, true);
  lay(folder / ".level01.lvl.Ab3dEf7h", 120, false);
  lay(folder / "day" / ".wall.bmp.Zz0Yy1Xx", 3600, false);
  lay(folder / "..woolbix-stock.Qq8Ww9Ee", 120, false);
  // Kept: too young, not of the pattern, not made for a stock file, a link.
  const std::vector<fs::path> kept = {data / ".woolbix.Fr3shOne",     data / ".woolbix-saves",
                                      data / ".woolbix.toolong12",    folder / ".level01.lvl.Fr3shOne",
                                      folder / ".notes.txt.Ab3dEf7h", folder / ".level01.lvl.short"};
  lay(kept[0], 0, true);
  lay(kept[1], 120, true);
  lay(kept[2], 120, true);
  lay(kept[3], 0, false);
  lay(kept[4], 120, false);
  lay(kept[5], 120, false);
  fs::create_directory_symlink(victim, data / ".woolbix.L1nkL1nk");
  Age(data / ".woolbix.L1nkL1nk", 120);
  fs::create_symlink(victim / "inside" / "level01.lvl", folder / ".level01.lvl.L1nkL1nk");
  Age(folder / ".level01.lvl.L1nkL1nk", 120);

  ASSERT_EQ(Launch(), 0);
  for (const fs::path& gone : {data / ".woolbix.Ab3dEf7h", folder / ".level01.lvl.Ab3dEf7h",
                               folder / "day" / ".wall.bmp.Zz0Yy1Xx", folder / "..woolbix-stock.Qq8Ww9Ee"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(gone))) << gone;
  for (const fs::path& stays : kept) EXPECT_TRUE(fs::exists(stays)) << stays;
  EXPECT_TRUE(fs::is_symlink(data / ".woolbix.L1nkL1nk"));
  EXPECT_TRUE(fs::is_symlink(folder / ".level01.lvl.L1nkL1nk"));
  EXPECT_EQ(ReadFile(victim / "inside" / "level01.lvl"), "victim");
  EXPECT_EQ(Started(), GetParam() + " --go\n" + folder.string() + "\n");
}

}  // namespace

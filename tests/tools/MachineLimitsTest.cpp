// The programs under what the machine allows them: a file size limit, few
// open files, no display. Each is started for real, with the limit set as
// `ulimit` sets it, since what goes wrong there happens before any code a
// test could call in-process.
#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/GameState.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramEnd;
using testing_support::ProgramStart;
using testing_support::ReadFile;
using testing_support::WriteFile;

const std::string kOldOutput = "old output\n";

std::map<std::string, std::string> Entries(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    entries[entry.path().lexically_relative(folder).string()] = entry.is_regular_file() ? ReadFile(entry) : "?";
  return entries;
}

struct Program {
  const char* name;
  std::string path;
  std::vector<std::string> arguments;
  const char* needs;  // open files, as the message gives it
};

// The window programs; none in a build without windows.
std::vector<Program> WindowPrograms() {
#ifdef WOOLBIX_GAME
  return {{"woolbix", WOOLBIX_GAME, {}, "64"}, {"woolart", WOOLART, {}, "64"}};
#else
  return {};
#endif
}

class MachineLimitsTest : public testing::Test {
 protected:
  MachineLimitsTest() {
    fs::create_directory(work);
    fs::create_directory(temp / "runtime");
    fs::permissions(temp / "runtime", fs::perms::owner_all);
    testing_support::LevelBuilder(1)
        .Box(0, 0, 4, 2)
        .Set(1, 1, rules::Player)
        .Set(3, 1, rules::Sheep)
        .WriteTo(work / "level.lvl");
  }

  // The program in the work folder, with folders of its own for settings and
  // data, and no display unless `environment` names one.
  ProgramEnd Run(const std::string& program, const std::vector<std::string>& arguments,
                 std::vector<std::string> environment = {}) {
    ProgramStart start;
    start.argv = {program};
    start.argv.insert(start.argv.end(), arguments.begin(), arguments.end());
    start.environment = {"PATH=/usr/bin:/bin",
                         "HOME=" + temp.path().string(),
                         "XDG_CONFIG_HOME=" + temp / "config",
                         "XDG_DATA_HOME=" + temp / "data",
                         "XDG_RUNTIME_DIR=" + temp / "runtime",
                         "SDL_AUDIODRIVER=dummy"};
    start.environment.insert(start.environment.end(), environment.begin(), environment.end());
    start.folder = folder.string();
    start.fileSizeLimit = fileSizeLimit;
    start.openFileLimit = openFileLimit;
    start.killAfterMs = 60'000;
    return testing_support::RunProgram(start);
  }

  testing_support::TempDir temp;
  fs::path work = temp.path() / "work";
  fs::path folder = work;  // where the program runs
  std::optional<rlim_t> fileSizeLimit;
  std::optional<rlimit> openFileLimit;
};

// SIGXFSZ ended each of them, its temporary left beside the output.
TEST_F(MachineLimitsTest, AFileSizeLimitFailsEachWriteByNameAndLeavesTheOldOutputAlone) {
  WriteFile(work / "level.txt", Run(WOOLBIX_TOOL, {"decompile", "level.lvl"}).out);
  std::string set = "Test set\r\nlevels.lst\r\n";
  for (int i = 0; i < 15; ++i) set += "none.bmp\r\n";
  WriteFile(work / "set.dat", set);
  std::vector<std::vector<std::string>> writers = {{"compile", "level.txt", "out"},
                                                   {"solve", "level.lvl", "--script", "out"}};
#ifdef WOOLBIX_GAME
  writers.push_back({"render", "level.lvl", "--set", "set.dat", "--view", "--out", "out"});
#endif
  for (const std::vector<std::string>& writer : writers) {
    SCOPED_TRACE(writer.front());
    WriteFile(work / "out", kOldOutput);
    const auto before = Entries(work);
    fileSizeLimit = 0;
    const ProgramEnd end = Run(WOOLBIX_TOOL, writer, {"QT_QPA_PLATFORM=offscreen"});
    fileSizeLimit.reset();
    EXPECT_FALSE(end.signalled) << "signal " << end.signal;
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.err.find("error: out: File too large\n"), std::string::npos) << end.err;
    EXPECT_EQ(Entries(work), before);
  }
}

TEST_F(MachineLimitsTest, TooFewOpenFilesEvenAtTheHardLimitAreToldAndEndTheProgram) {
  std::vector<Program> programs = WindowPrograms();
  programs.push_back({"woolbix-tool", WOOLBIX_TOOL, {"check", "level.lvl"}, "16"});
  openFileLimit = rlimit{8, 8};
  for (const Program& p : programs) {
    const ProgramEnd end = Run(p.path, p.arguments, {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(end.status, 1) << p.name << (end.signalled ? " died of a signal" : "");
    EXPECT_EQ(end.err, std::string(p.name) + ": only 8 files may be open at once, and it needs " + p.needs +
                           ": raise the limit (ulimit -n)\n");
  }
}

#ifdef WOOLBIX_GAME
// With 4 it aborted inside Qt; the hard limit is higher, so it is taken.
TEST_F(MachineLimitsTest, ASoftLimitOfOpenFilesIsRaisedToTheHardOne) {
  openFileLimit = rlimit{4, 256};
  folder = WOOLBIX_GAME_DIR;
  const ProgramEnd end = Run(WOOLBIX_TOOL, {"check-set", "gfx.dat"}, {"QT_QPA_PLATFORM=offscreen"});
  EXPECT_FALSE(end.signalled) << "signal " << end.signal;
  EXPECT_EQ(end.status, 0) << end.err;
}
#endif

// Qt aborted them, advising to reinstall. A display number of 59000 has no
// server, and the runtime folder no compositor.
TEST_F(MachineLimitsTest, WithoutADisplayTheWindowProgramsSaySoAndEnd) {
  struct Case {
    const char* what;
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
    int status;
    std::string message;  // after the program's name; for status 2, its start
  };
  const Case cases[] = {
      {"DISPLAY names no server",
       {"DISPLAY=:59000"},
       {},
       1,
       ": cannot open the display :59000: set DISPLAY or WAYLAND_DISPLAY\n"},
      {"no display at all", {}, {}, 1, ": cannot open the display: set DISPLAY or WAYLAND_DISPLAY\n"},
      {"WAYLAND_DISPLAY names no compositor",
       {"WAYLAND_DISPLAY=wayland-none"},
       {},
       1,
       ": cannot open the display wayland-none: set DISPLAY or WAYLAND_DISPLAY\n"},
      {"both name nothing",
       {"DISPLAY=:59000", "WAYLAND_DISPLAY=wayland-none"},
       {},
       1,
       ": cannot open the display wayland-none or :59000: set DISPLAY or WAYLAND_DISPLAY\n"},
      {"Qt's own options are Qt's: its -display and -platform count, -style is no unknown option",
       {"QT_QPA_PLATFORM=offscreen", "DISPLAY=:0"},
       {"-style", "Fusion", "-platform", "xcb", "-display", ":59000"},
       1,
       ": cannot open the display :59000: set DISPLAY or WAYLAND_DISPLAY\n"},
      {"an unknown option is told first", {"DISPLAY=:59000"}, {"--frobnicate"}, 2, "unknown option: --frobnicate\n"},
  };
  for (const Program& p : WindowPrograms()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(p.name) + ", " + c.what);
      const ProgramEnd end = Run(p.path, c.arguments, c.environment);
      EXPECT_FALSE(end.signalled) << "signal " << end.signal;
      EXPECT_EQ(end.status, c.status);
      if (c.status == 2) {
        EXPECT_TRUE(end.err.starts_with(c.message)) << end.err;
        EXPECT_NE(end.err.find(std::string("usage: ") + p.name), std::string::npos) << end.err;
      } else {
        EXPECT_EQ(end.err, p.name + c.message);
      }
    }
  }
}

}  // namespace

// The whole game, started as it starts and played through key events by the
// probe: every redraw of the play area paints exactly the positions whose
// code changed, and on a screen where nothing in view can move, ticks paint
// nothing at all and the window is never repainted.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using Report = std::map<std::string, std::string>;

// The game folder the build lays out, playing one probe level alone.
class ProbeFolder {
 public:
  explicit ProbeFolder(const std::string& level) {
    path_ = fs::temp_directory_path() / ("woolbix-probe-test-" + level + "-" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::copy(WOOLBIX_GAME_DIR, path_, fs::copy_options::recursive);
    fs::copy_file(fs::path(WOOLBIX_PROBE_LEVELS) / (level + ".lvl"), path_ / (level + ".lvl"));
    std::ofstream(path_ / "levels.lst", std::ios::binary) << level << ".lvl\r\n";
  }
  ~ProbeFolder() { fs::remove_all(path_); }
  ProbeFolder(const ProbeFolder&) = delete;
  ProbeFolder& operator=(const ProbeFolder&) = delete;

  // Runs the probe in the folder and reads its "name value" lines.
  Report Run(const std::string& arguments) const {
    // Headless, and ended should a message box ever wait for a person.
    const std::string command = "cd '" + path_.string() +
                                "' && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout 90 '" WOOLBIX_PROBE "' " +
                                arguments;
    Report report;
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) return report;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
      std::istringstream line(buffer);
      std::string name, value;
      line >> name >> value;
      report[name] = value;
    }
    report["exit"] = std::to_string(::pclose(out));
    return report;
  }

 private:
  fs::path path_;
};

int Number(const Report& report, const std::string& name) {
  const auto found = report.find(name);
  if (found == report.end()) {
    ADD_FAILURE() << "the probe reported no " << name;
    return -1;
  }
  return std::stoi(found->second);
}

TEST(WholeGame, NothingInViewMovesSoTicksPaintNothing) {
  const Report r = ProbeFolder("still").Run("play-hold 2");
  ASSERT_EQ(r.at("exit"), "0");
  EXPECT_EQ(Number(r, "start_tiles_painted"), 100);
  EXPECT_GE(Number(r, "ticks"), 3);
  EXPECT_EQ(Number(r, "tick_still"), Number(r, "ticks"));
  EXPECT_EQ(Number(r, "tick_tiles_painted"), 0);
  EXPECT_EQ(Number(r, "paint_events"), 0);
}

TEST(WholeGame, EachRedrawPaintsExactlyThePositionsThatChanged) {
  const Report r = ProbeFolder("pasture").Run("play 16");
  ASSERT_EQ(r.at("exit"), "0");
  EXPECT_EQ(Number(r, "start_tiles_painted"), 100);
  // The pen is full of sheep and snails in view: ticks change it, and the
  // player's walk moves the whole view.
  EXPECT_GT(Number(r, "tick_positions_changed"), 0);
  EXPECT_GT(Number(r, "key_positions_changed"), 0);
  EXPECT_EQ(Number(r, "tick_tiles_painted"), Number(r, "tick_positions_changed"));
  EXPECT_EQ(Number(r, "tick_mismatched"), 0);
  EXPECT_EQ(Number(r, "tick_still_that_painted"), 0);
  EXPECT_EQ(Number(r, "key_tiles_painted"), Number(r, "key_positions_changed"));
  EXPECT_EQ(Number(r, "key_mismatched"), 0);
}

}  // namespace

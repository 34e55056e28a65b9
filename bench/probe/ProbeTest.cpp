// The whole game, started as it starts and played through key events by the
// probe: every redraw of the play area paints exactly the positions whose
// code changed, and on a screen where nothing in view can move, ticks paint
// nothing at all and the window is never repainted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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
    Report report;
    const std::vector<std::string> lines = Lines(arguments, &report["exit"]);
    for (const std::string& text : lines) {
      std::istringstream line(text);
      std::string name, value;
      line >> name >> value;
      report[name] = value;
    }
    return report;
  }

  // Every line the probe writes to its output, in `environment` (the shell's
  // assignments) and with the shell's `redirections`; the exit status in `exit`.
  std::vector<std::string> Lines(const std::string& arguments, std::string* exit, const std::string& environment = "",
                                 const std::string& redirections = "") const {
    // Headless, with settings of its own, and ended should a message box
    // ever wait for a person.
    const std::string command = "cd '" + path_.string() + "' && XDG_CONFIG_HOME='" + path_.string() +
                                "/config' XDG_DATA_HOME='" + path_.string() +
                                "/data' QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy " + environment +
                                " timeout 90 '" WOOLBIX_PROBE "' " + arguments + " " + redirections;
    std::vector<std::string> lines;
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) return lines;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out) != nullptr) lines.emplace_back(buffer);
    *exit = std::to_string(::pclose(out));
    return lines;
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

// What the loader maps on the way to the title, as it logs it: neither the
// sound and controller libraries, which come once the title is up, nor the
// metafile library, which only a metafile brings, nor Qt's format plug-ins,
// which only asking Qt to tell a picture's format would load.
TEST(WholeGame, TheTitleIsUpBeforeTheSoundLibrariesAndWithoutPicturePlugins) {
  std::string exit;
  const std::vector<std::string> lines = ProbeFolder("still").Lines("title", &exit, "LD_DEBUG=files", "2>&1");
  std::vector<std::string> before, after;
  bool shown = false;
  for (const std::string& line : lines) {
    if (line.find("shown_at") != std::string::npos) shown = true;
    const std::size_t file = line.find("file=");
    if (file != std::string::npos) (shown ? after : before).push_back(line.substr(file, line.find(' ', file) - file));
  }
  ASSERT_EQ(exit, "0");
  ASSERT_TRUE(shown);
  ASSERT_FALSE(before.empty()) << "the loader logged nothing: LD_DEBUG was not honoured";
  for (const std::string& library : before) {
    EXPECT_EQ(library.find("libSDL"), std::string::npos) << library;
    EXPECT_EQ(library.find("imageformats/"), std::string::npos) << library;
  }
  for (const std::string& library : after) EXPECT_EQ(library.find("imageformats/"), std::string::npos) << library;
  for (const auto* libraries : {&before, &after})
    for (const std::string& library : *libraries) EXPECT_EQ(library.find("libwmf"), std::string::npos) << library;
  // And the sound system did start, after the title.
  EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const std::string& library) {
    return library.find("libSDL2_mixer") != std::string::npos;
  }));
}

}  // namespace

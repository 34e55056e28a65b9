// Names that turn out to be no file: a FIFO (whose open would wait for ever
// for a writer), a device node, a link that leads round in a loop, a folder,
// and a device that never ends. Every reader of the game, the manager and
// the tool meets each of them, in one table: none may hang, read without
// end, or say less than what the name turned out to be.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/GraphicsSet.h"
#include "frontend/logic/LevelList.h"
#include "frontend/logic/SoundCues.h"
#include "manager/InstallSet.h"
#include "platform/Random.h"
#include "platform/sound/MixerSoundPlayer.h"
#include "platform/sound/SoundSystem.h"
#include "rules/GameState.h"
#include "rules/SilentEvents.h"
#include "tests/support/LevelBuilder.h"
#include "tools/woolbix-tool/Commands.h"
#include "tools/woolbix-tool/pictures/PictureCommands.h"

namespace badinput {
namespace {

namespace fs = std::filesystem;

struct Kind {
  const char* name;
  // Puts the hostile entry at `path`; false when this system cannot (a device
  // node needs the super-user).
  std::function<bool(const fs::path& path)> make;
  const char* cause;
};

const Kind kKinds[] = {
    {"Fifo", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, "it is a FIFO, not a file"},
    // Made here, in the test's own folder: the same null device as /dev/null, never the machine's own node.
    {"DeviceNode", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0; },
     "it is a device, not a file"},
    {"LinkLoop",
     [](const fs::path& p) {
       fs::create_symlink(p.filename(), p);
       return true;
     },
     "it is a link that leads round in a loop"},
    {"Folder", [](const fs::path& p) { return fs::create_directory(p); }, "it is a folder, not a file"},
    // Only ever read: a real endless device is safe as an input.
    {"EndlessDevice",
     [](const fs::path& p) {
       fs::create_symlink("/dev/zero", p);
       return true;
     },
     "it is a device, not a file"},
};

// Runs one reader on the hostile name and returns every word it gave the user.
using Reader = std::function<std::string(const fs::path& folder, const std::string& name)>;

template <typename Call>
std::string Thrown(Call call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no error)";
}

std::string Tool(tool::CommandTable table, std::vector<std::string> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = tool::Dispatch(table, args, {in, out, err});
  return "status " + std::to_string(status) + ": " + out.str() + err.str();
}

std::string OpenSound(platform::DeviceKind kind, const std::string& name) {
  static platform::SoundSystem system;  // SDL's dummy device: one for the whole table
  platform::MixerSoundPlayer player(system);
  frontend::SoundCue cue(player, kind, "munchiessound");
  cue.FileName = name;
  std::string told = "(no error)";
  frontend::OpenCue(cue, [&told](const std::exception& e) { told = e.what(); });
  return told;
}

struct ReaderRow {
  const char* name;
  Reader read;
  bool readsToTheEnd = true;  // false: a level file, of which a fixed length is read and the rest left
};

const ReaderRow kReaders[] = {
    {"GameGfxDat",
     [](const fs::path&, const std::string& n) { return Thrown([&] { frontend::ReadGraphicsSetLines(n); }); }},
    {"GameLevelList",
     [](const fs::path&, const std::string& n) {
       frontend::GameLevels levels;
       return Thrown([&] { frontend::ReadLevelList(levels, n); });
     }},
    {"GamePicture", [](const fs::path&, const std::string& n) { return Thrown([&] { frontend::LoadPicture(n); }); }},
    {"GameWaveSound",
     [](const fs::path&, const std::string& n) { return OpenSound(platform::DeviceKind::WaveAudio, n); }},
    {"GameOtherSound",
     [](const fs::path&, const std::string& n) { return OpenSound(platform::DeviceKind::Automatic, n); }},
    {"GameLevel",
     [](const fs::path&, const std::string& n) {
       rules::GameState state;
       rules::SilentEvents events;
       platform::ManualClock clock;
       platform::Generator random(clock);
       rules::Game game{state, events, random};
       return Thrown([&] { rules::StartLevel(game, n); });
     },
     false},
    {"ManagerPickedSet",
     [](const fs::path& folder, const std::string& n) {
       testing_support::WriteFile(folder / "gfx.dat", "Kept\r\n");
       const std::string told = Thrown([&] { woolart::InstallSetFile(n, (folder / "gfx.dat").string()); });
       return testing_support::ReadFile(folder / "gfx.dat") == "Kept\r\n" ? told : "gfx.dat changed: " + told;
     }},
    {"ToolCheckSet",
     [](const fs::path&, const std::string& n) {
       return Tool(tool::PictureCommands(), {"check-set", n});
     }},
    {"ToolDecompile",
     [](const fs::path&, const std::string& n) {
       return Tool(tool::RulesCommands(), {"decompile", n});
     }},
    {"ToolCompile",
     [](const fs::path& folder, const std::string& n) {
       return Tool(tool::RulesCommands(), {"compile", n, (folder / "out.lvl").string()});
     }},
    {"ToolCheck",
     [](const fs::path&, const std::string& n) {
       return Tool(tool::RulesCommands(), {"check", n});
     },
     false},
    {"ToolRun",
     [](const fs::path&, const std::string& n) {
       return Tool(tool::RulesCommands(), {"run", n}, "tick\n");
     },
     false},
};

// A regular file past the bound of a data file that never ends a line: text
// readers would read it to its end. Sparse, so it costs no disk.
const Kind kBeyondTheBound{"SparseFileOf4GiB",
                           [](const fs::path& p) {
                             testing_support::WriteFile(p, "");
                             fs::resize_file(p, std::uintmax_t{4} << 30);
                             return true;
                           },
                           "it is larger than 64 MB, more than any data file needs"};

std::vector<ReaderRow> ReadersToTheEnd() {
  std::vector<ReaderRow> rows;
  for (const ReaderRow& row : kReaders)
    if (row.readsToTheEnd) rows.push_back(row);
  return rows;
}

class HostilePathTest : public testing::TestWithParam<std::tuple<ReaderRow, Kind>> {};

TEST_P(HostilePathTest, IsRefusedAtOnceWithWhatItIs) {
  const auto& [reader, kind] = GetParam();
  testing_support::TempDir dir;
  const fs::path hostile = dir.path() / "hostile";
  if (!kind.make(hostile)) GTEST_SKIP() << "cannot make a " << kind.name << " here";
  // A reader that blocks or reads without end fails here rather than hang the run.
  ::alarm(30);
  const std::string told = reader.read(dir.path(), hostile.string());
  ::alarm(0);
  EXPECT_NE(told.find(kind.cause), std::string::npos) << told;
  EXPECT_NE(told.find("hostile"), std::string::npos) << "the file is not named: " << told;
}

INSTANTIATE_TEST_SUITE_P(Table, HostilePathTest,
                         testing::Combine(testing::ValuesIn(kReaders), testing::ValuesIn(kKinds)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });
INSTANTIATE_TEST_SUITE_P(BeyondTheBound, HostilePathTest,
                         testing::Combine(testing::ValuesIn(ReadersToTheEnd()), testing::Values(kBeyondTheBound)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace badinput

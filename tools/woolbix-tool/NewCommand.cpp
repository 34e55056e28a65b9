// A level text to start from. It never replaces a file: a level being made
// is the one thing an author would lose by mistyping a name.
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

#include "platform/SafeWrite.h"
#include "rules/GameState.h"
#include "tools/woolbix-tool/Commands.h"
#include "tools/woolbix-tool/LevelText.h"

namespace tool {

namespace {

constexpr int kLast = rules::Grid::kLevelSize - 1;
constexpr int kMiddle = kLast / 2;

// Byte 0 is filled along with the cells, so the sheep needed starts at the value of Empty. The
// player goes to x 25, y 25, which is byte 1 + 25 * 51 + 25 = 1301.
std::string BlankLevel() {
  std::string bytes(rules::kLevelFileSize, static_cast<char>(rules::Empty));
  const auto set = [&](int x, int y, rules::CellCode code) {
    bytes[static_cast<std::size_t>(1 + x * rules::Grid::kLevelSize + y)] = static_cast<char>(code);
  };
  for (int i = 0; i <= kLast; ++i) {
    set(i, 0, rules::Wall);
    set(i, kLast, rules::Wall);
    set(0, i, rules::Wall);
    set(kLast, i, rules::Wall);
  }
  set(kMiddle, kMiddle, rules::Player);
  return bytes;
}

}  // namespace

int NewCommand(Arguments args, Streams io) {
  const std::string& textFile = args.operands[0];
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link counts as a file of that name.
  // When the status cannot be determined the type is not not_found either, and the name is
  // refused.
  if (std::filesystem::symlink_status(textFile, ec).type() != std::filesystem::file_type::not_found) {
    io.err << "error: " << textFile << ": there is a file of that name already; new makes only new files\n";
    return 1;
  }
  try {
    // The parser of level texts skips lines that start with ';' only ahead of the header, so these
    // three must stay in front of the level.
    const std::string text =
        "; A new level: walls round the edge, the player in the middle.\n"
        "; The legend: " +
        std::string(kCellCharacters) +
        " (Empty, Wall, Door, Key, PushableBlock, SheepGenerator,\n"
        "; Sheep, Snail, FreezerTile, Player, FrozenTile).\n" +
        WriteLevelText(BlankLevel(), textFile);
    platform::WriteFileSafely(textFile, text, platform::WriteRules{});
    return 0;
  } catch (...) {
    return ReportCommandError(io.err);
  }
}

}  // namespace tool

// Validates level files with the game's own loader and tells what each one
// holds, so that a level is known to load before anyone plays it.
#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

#include "platform/FileNames.h"
#include "platform/IoError.h"
#include "rules/GameState.h"
#include "rules/HeadlessGame.h"
#include "tools/authoring/LevelWarnings.h"
#include "tools/woolbix-tool/Commands.h"

namespace tool {

namespace {

// Indexed by cell code, so the order must follow the codes. There are 11 places, for codes 0 to
// 10; a place without a name would hold a null pointer.
constexpr std::array<const char*, rules::kHighestCellCode + 1> kCodeNames{
    "Empty", "Wall",  "Door",        "Key",    "PushableBlock", "SheepGenerator",
    "Sheep", "Snail", "FreezerTile", "Player", "FrozenTile"};

using Counts = std::array<int, rules::kHighestCellCode + 1>;

// Uses each cell as an index without a check, so the grid must hold only codes up to
// kHighestCellCode.
Counts CountCells(const rules::Grid& grid) {
  Counts counts{};
  for (int x = 0; x < rules::Grid::kLevelSize; ++x)
    for (int y = 0; y < rules::Grid::kLevelSize; ++y) ++counts[grid(x, y)];
  return counts;
}

// A short file stops the loader at the first missing byte; say which cell that is.
std::string ShortFileDetail(const std::string& fileName) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(platform::ResolveFileName(fileName), ec);
  if (ec || size >= static_cast<std::uintmax_t>(rules::kLevelFileSize)) return "";
  return std::string(": ") + rules::ShortLevelError({}, static_cast<std::size_t>(size)).what();
}

void Report(std::ostream& out, const std::string& fileName, const rules::GameState& s) {
  const Counts counts = CountCells(s.Grid);
  out << fileName << ": ok\n  needed " << int{s.SheepNeeded} << "\n  cells";
  for (std::size_t code = 0; code < counts.size(); ++code) out << ' ' << kCodeNames[code] << ' ' << counts[code];
  out << "\n  player " << int{s.PlayerX} << ' ' << int{s.PlayerY};
  if (counts[rules::Player] == 0) out << " (no player cell: the player starts here)";
  if (counts[rules::Player] > 1) out << " (the last of " << counts[rules::Player] << " player cells)";
  out << "\n  generator ";
  if (s.GeneratorPresent != 1) {
    out << "none\n";
  } else {
    out << int{s.GeneratorX} << ' ' << int{s.GeneratorY};
    if (counts[rules::SheepGenerator] > 1) out << " (the last of " << counts[rules::SheepGenerator] << ")";
    if (s.GeneratorX == 0 || s.GeneratorY == 0) out << " (on column or row 0: it never breeds)";
    out << '\n';
  }
}

// The warnings of a level that loads; true when none makes it unplayable.
// One that leaves the level playable is only a note: nothing goes wrong.
bool Warn(std::ostream& out, const rules::GameState& s) {
  bool playable = true;
  for (const authoring::LevelWarning& w : authoring::LevelWarnings(s)) {
    const bool unplayable = authoring::MakesLevelUnplayable(w.kind);
    out << (unplayable ? "  warning: " : "  note: ") << w.text << '\n';
    playable = playable && !unplayable;
  }
  return playable;
}

// False when the file is faulty, or when it is strictly judged and cannot
// be won or end; a fault goes to the error stream.
bool CheckOne(const std::string& fileName, bool strict, Streams io) {
  rules::HeadlessGame game;
  try {
    game.Start(fileName);
    Report(io.out, fileName, game.State);
    return Warn(io.out, game.State) || !strict;
  } catch (const platform::IoError& e) {
    std::string detail;
    if (e.code() == platform::kReadBeyondEndOfFile) detail = ShortFileDetail(fileName);
    io.out.flush();
    io.err << "error: Level file " << fileName << ": " << platform::CauseText(e) << detail << '\n';
  } catch (const std::exception& e) {
    io.out.flush();
    io.err << "error: " << platform::UserMessage(e) << '\n';
  }
  return false;
}

}  // namespace

int CheckCommand(Arguments args, Streams io) {
  bool allGood = true;
  for (const std::string& fileName : args.operands) allGood = CheckOne(fileName, args.Has("--strict"), io) && allGood;
  return allGood ? 0 : 1;
}

}  // namespace tool

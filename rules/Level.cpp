#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/ByteFile.h"
#include "platform/FileNames.h"
#include "platform/IoError.h"
#include "rules/GameState.h"

namespace rules {

namespace {

// Without a Player cell the player starts on (0, 1) whatever it holds, and
// its first key press writes Player there. A sheep or snail on that cell
// would live on under the player, and leave behind an invisible creature
// that erases the player as it moves: such a file cannot be played soundly.
void RefuseCreatureUnderAbsentPlayer(const GameState& s, const std::string& fileName) {
  const std::uint8_t start = s.Grid(s.PlayerX, s.PlayerY);
  if (start == Sheep || start == Snail)
    throw LevelFileError(fileName, s.PlayerX, s.PlayerY,
                         std::string("no player cell, and the player's start ") + CellText(s.PlayerX, s.PlayerY) +
                             " holds a " + (start == Sheep ? "sheep" : "snail"));
}

}  // namespace

std::string CellText(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

LevelFileError ShortLevelError(const std::string& fileName, std::size_t size) {
  const std::string head = "the file has " + std::to_string(size) + " bytes of " + std::to_string(kLevelFileSize);
  if (size <= 1) return LevelFileError(fileName, 0, 0, head + ", no cell at all");
  const int x = static_cast<int>(size - 1) / Grid::kLevelSize;
  const int y = static_cast<int>(size - 1) % Grid::kLevelSize;
  return LevelFileError(fileName, x, y, head + ", so cell " + CellText(x, y) + " and all after it are missing");
}

LevelFileError::LevelFileError(const std::string& fileName, int x, int y, const std::string& cause)
    : platform::Error(fileName.empty() ? cause : "Level file " + fileName + ": " + cause, platform::kNoIoCode, fileName,
                      cause),
      x_(x),
      y_(y) {}

namespace {

// Neither the tick phases nor the generator's position are cleared, and a
// level with no player cell starts the player on (0, 1) (docs/hacking.md, "Not bugs").
void ClearLevel(GameState& s) {
  s.Grid.Clear();
  s.PlayerX = 0;
  s.PlayerY = 1;
  s.KeysHeld = 0;
  s.SheepEaten = 0;
}

void ClearCreatureCounts(Game& game) {
  GameState& s = game.State;
  s.GeneratorPresent = 0;
  game.Random.SeedFromClock();
  s.SheepCount = 0;
  s.SnailCount = 0;
}

// The level's bytes one at a time; past their end, the error a read past
// the end of the file gives, under the name the file was opened as.
class LevelBytes {
 public:
  LevelBytes(std::span<const std::uint8_t> bytes, const std::string& openedName)
      : bytes_(bytes), openedName_(openedName) {}
  std::uint8_t Next() {
    if (at_ == bytes_.size()) throw platform::IoError(platform::kReadBeyondEndOfFile, openedName_);
    return bytes_[at_++];
  }

 private:
  std::span<const std::uint8_t> bytes_;
  const std::string& openedName_;
  std::size_t at_ = 0;
};

// A live creature at (x, y), numbered next in its table.
void AddCreature(CreatureTable& table, std::int16_t& count, int x, int y) {
  ++count;
  Creature& creature = table[count];
  creature.X = static_cast<std::uint8_t>(x);
  creature.Y = static_cast<std::uint8_t>(y);
  creature.Alive = 1;
}

void PlaceCell(Game& game, int x, int y, std::uint8_t code, bool& sawPlayer) {
  GameState& s = game.State;
  s.Grid(x, y) = code;
  switch (code) {
    case Player:
      sawPlayer = true;
      s.PlayerX = static_cast<std::uint8_t>(x);
      s.PlayerY = static_cast<std::uint8_t>(y);
      break;
    case Sheep:
      AddCreature(s.SheepTable, s.SheepCount, x, y);
      PickSheepDirection(s, game.Random, s.SheepCount);
      break;
    case Snail: AddCreature(s.SnailTable, s.SnailCount, x, y); break;
    case SheepGenerator:
      s.GeneratorX = static_cast<std::uint8_t>(x);
      s.GeneratorY = static_cast<std::uint8_t>(y);
      s.GeneratorPresent = 1;
      break;
    default: break;
  }
}

void CheckCell(const GameState& s, int x, int y, std::uint8_t code, const std::string& fileName) {
  if (code > kHighestCellCode)
    throw LevelFileError(
        fileName, x, y,
        "cell " + CellText(x, y) + " holds " + std::to_string(code) + ", which is no cell code (0 to 10)");
  if (code == Sheep && s.SheepCount >= kTableSize)
    throw LevelFileError(fileName, x, y, "more than 255 sheep (the 256th at " + CellText(x, y) + ")");
  if (code == Snail && s.SnailCount >= kTableSize)
    throw LevelFileError(fileName, x, y, "more than 255 snails (the 256th at " + CellText(x, y) + ")");
}

// Everything of a cell is placed as it is read, so that a level cut short
// leaves the cells before its end in place, as a file read cell by cell does.
void ReadCells(Game& game, LevelBytes& bytes, const std::string& fileName) {
  GameState& s = game.State;
  s.SheepNeeded = bytes.Next();
  bool sawPlayer = false;
  for (int x = 0; x < Grid::kLevelSize; ++x) {
    for (int y = 0; y < Grid::kLevelSize; ++y) {
      const std::uint8_t code = bytes.Next();
      CheckCell(s, x, y, code, fileName);
      PlaceCell(game, x, y, code, sawPlayer);
    }
  }
  if (!sawPlayer) RefuseCreatureUnderAbsentPlayer(s, fileName);
}

}  // namespace

void StartLevel(Game& game, const std::string& fileName) {
  ClearLevel(game.State);
  LoadLevel(game, fileName);
}

void StartLevel(Game& game, std::span<const std::uint8_t> bytes, const std::string& fileName) {
  ClearLevel(game.State);
  LoadLevel(game, bytes, fileName);
}

void LoadLevel(Game& game, std::span<const std::uint8_t> bytes, const std::string& fileName) {
  ClearCreatureCounts(game);
  LevelBytes level(bytes, fileName);
  ReadCells(game, level, fileName);
}

void LoadLevel(Game& game, const std::string& fileName) {
  ClearCreatureCounts(game);
  if (fileName.empty())
    throw LevelFileError(fileName, -1, -1, "There is no level to play: the level list names no level file");

  // Read-only: a level is never written, and a level on read-only media must still play.
  platform::ByteFile file(platform::ResolveFileName(fileName), platform::OpenMode::kRead);
  // Bytes after the level are never read, whatever follows them.
  std::array<std::uint8_t, kLevelFileSize> buffer;
  const std::size_t size = file.Read(buffer);
  LevelBytes level(std::span<const std::uint8_t>(buffer).first(size), file.name());
  ReadCells(game, level, fileName);
  file.Close();
}

}  // namespace rules

#include <string>

#include "platform/ByteFile.h"
#include "platform/FileNames.h"
#include "rules/GameState.h"

namespace rules {

namespace {

std::string CellText(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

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

LevelFileError::LevelFileError(const std::string& fileName, int x, int y, const std::string& what)
    : std::runtime_error(fileName.empty() ? what : "Level file " + fileName + ": " + what),
      fileName_(fileName), x_(x), y_(y) {}

void StartLevel(Game& game, const std::string& fileName) {
  GameState& s = game.State;
  s.Grid.Clear();
  s.PlayerX = 0;
  s.PlayerY = 1;
  s.KeysHeld = 0;
  s.SheepEaten = 0;
  LoadLevel(game, fileName);
}

void LoadLevel(Game& game, const std::string& fileName) {
  GameState& s = game.State;
  s.GeneratorPresent = 0;
  game.Random.SeedFromClock();
  s.SheepCount = 0;
  s.SnailCount = 0;
  if (fileName.empty()) throw LevelFileError(fileName, -1, -1, "There is no level to play: the level list names no level file");

  // Read-only: a level is never written, and a level on read-only media must still play.
  platform::ByteFile file(platform::ResolveFileName(fileName), platform::OpenMode::kRead);
  s.SheepNeeded = file.ReadByte();
  bool sawPlayer = false;
  for (int x = 0; x < Grid::kLevelSize; ++x) {
    for (int y = 0; y < Grid::kLevelSize; ++y) {
      const std::uint8_t code = file.ReadByte();
      if (code > kHighestCellCode)
        throw LevelFileError(fileName, x, y,
                             "cell " + CellText(x, y) + " holds " + std::to_string(code) +
                                 ", which is no cell code (0 to 10)");
      if (code == Sheep && s.SheepCount >= kTableSize)
        throw LevelFileError(fileName, x, y, "more than 255 sheep (the 256th at " + CellText(x, y) + ")");
      if (code == Snail && s.SnailCount >= kTableSize)
        throw LevelFileError(fileName, x, y, "more than 255 snails (the 256th at " + CellText(x, y) + ")");
      s.Grid(x, y) = code;
      switch (code) {
        case Player:
          sawPlayer = true;
          s.PlayerX = static_cast<std::uint8_t>(x);
          s.PlayerY = static_cast<std::uint8_t>(y);
          break;
        case Sheep: {
          ++s.SheepCount;
          Creature& sheep = s.SheepTable[s.SheepCount];
          sheep.X = static_cast<std::uint8_t>(x);
          sheep.Y = static_cast<std::uint8_t>(y);
          sheep.Alive = 1;
          PickSheepDirection(s, game.Random, s.SheepCount);
          break;
        }
        case Snail: {
          ++s.SnailCount;
          Creature& snail = s.SnailTable[s.SnailCount];
          snail.X = static_cast<std::uint8_t>(x);
          snail.Y = static_cast<std::uint8_t>(y);
          snail.Alive = 1;
          break;
        }
        case SheepGenerator:
          s.GeneratorX = static_cast<std::uint8_t>(x);
          s.GeneratorY = static_cast<std::uint8_t>(y);
          s.GeneratorPresent = 1;
          break;
        default:
          break;
      }
    }
  }
  file.Close();
  if (!sawPlayer) RefuseCreatureUnderAbsentPlayer(s, fileName);
}

}  // namespace rules

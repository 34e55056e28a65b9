// The game's rules: a level of 51 x 51 cells, the player, the sheep, the
// snails, the sheep generator and the tick. Nothing here knows of a window;
// what the front end must hear of, it hears through GameEvents.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <span>
#include <string>

#include "platform/Error.h"
#include "platform/Random.h"
#include "rules/Table.h"

namespace rules {

enum CellCode : std::uint8_t {
  Empty = 0,
  Wall = 1,
  Door = 2,
  Key = 3,
  PushableBlock = 4,
  SheepGenerator = 5,
  Sheep = 6,
  Snail = 7,
  FreezerTile = 8,
  Player = 9,
  FrozenTile = 10,
};
inline constexpr std::uint8_t kHighestCellCode = FrozenTile;

enum Direction : std::uint8_t { Up = 1, Down = 2, Left = 3, Right = 4 };

// The level's cells, x (column) first, with a margin of five empty cells on
// every side so that the view, the move test, pushed blocks, freezing and
// breeding near the edge stay inside the array without a bounds test.
struct Grid {
  static constexpr int Margin = 5;
  static constexpr int kLevelSize = 51;                  // cells 0..50 in each direction
  static constexpr int kLow = -Margin;                   // -5
  static constexpr int kHigh = kLevelSize - 1 + Margin;  // 55
  static constexpr int kSide = kHigh - kLow + 1;         // 61

  std::uint8_t& operator()(int x, int y) { return cells[Index(x, y)]; }
  std::uint8_t operator()(int x, int y) const { return cells[Index(x, y)]; }
  static bool InArray(int x, int y) { return x >= kLow && x <= kHigh && y >= kLow && y <= kHigh; }
  void Clear() { cells.fill(Empty); }

  std::array<std::uint8_t, kSide * kSide> cells{};

 private:
  static std::size_t Index(int x, int y) {
    assert(InArray(x, y));
    return static_cast<std::size_t>((x - kLow) * kSide + (y - kLow));
  }
};

// One sheep or one snail. Snails have no heading.
struct Creature {
  std::uint8_t X = 0;
  std::uint8_t Y = 0;
  std::uint8_t Direction = 0;
  std::uint8_t Alive = 0;
};

inline constexpr int kTableSize = 255;

// Numbered from 1 to 255, as every loop over it counts.
using CreatureTable = Table<Creature, kTableSize>;

// The game's timer fires twice a second; each firing is one tick.
inline constexpr std::uint32_t kTickMilliseconds = 500;

struct GameState {
  rules::Grid Grid;
  std::uint8_t PlayerX = 0;
  std::uint8_t PlayerY = 0;
  std::uint8_t KeysHeld = 0;
  std::uint8_t SheepNeeded = 0;
  std::uint8_t SheepEaten = 0;
  CreatureTable SheepTable;
  std::int16_t SheepCount = 0;
  CreatureTable SnailTable;
  std::int16_t SnailCount = 0;
  std::uint8_t GeneratorX = 0;
  std::uint8_t GeneratorY = 0;
  std::uint8_t GeneratorPresent = 0;
  std::uint8_t TickMod2 = 0;
  std::uint8_t TickMod10 = 0;
  std::uint8_t Running = 0;
};

// What the rules tell the front end. Only TitleRequested may change the
// state: the title screen it puts up sets Running to 0.
class GameEvents {
 public:
  virtual ~GameEvents() = default;
  virtual void SheepEatenByPlayer() = 0;
  virtual void SheepEatenBySnail() = 0;
  virtual void StatusChanged() = 0;
  virtual void ViewChanged() = 0;
  virtual void TitleRequested() = 0;
  virtual void LevelOver(bool won) = 0;
};

// Everything the rules act on, handed in explicitly.
struct Game {
  GameState& State;
  GameEvents& Events;
  platform::Generator& Random;
};

// A level file the tables or the tile pictures cannot hold; the cause is
// what is wrong, the message names the file as well.
class LevelFileError : public platform::Error {
 public:
  LevelFileError(const std::string& fileName, int x, int y, const std::string& cause);
  int x() const noexcept { return x_; }
  int y() const noexcept { return y_; }

 private:
  int x_;
  int y_;
};

// The level file: the sheep needed, then the cells column by column.
inline constexpr int kLevelFileSize = 1 + Grid::kLevelSize * Grid::kLevelSize;  // 2602

// A cell as every message about a level writes it: "(x, y)".
std::string CellText(int x, int y);

// Why a level of `size` bytes, fewer than a level file's, cannot be loaded,
// at the first cell missing: "the file has 162 bytes of 2602, so cell (3, 8)
// and all after it are missing". The loader itself gives the error a read
// past the end of a file gives, as the game always has.
LevelFileError ShortLevelError(const std::string& fileName, std::size_t size);

// Virtual-key codes the player uses.
enum KeyCode : std::uint16_t { kVkEscape = 27, kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40 };

bool AllSheepDead(const GameState& state);
// With the table full no sheep can be born, and the level ends there.
inline bool SheepTableFull(const GameState& state) { return state.SheepCount >= kTableSize; }
void PickSheepDirection(GameState& state, platform::Generator& random, int i);

// The level file, read through the platform's files; an empty name (a level
// list that names no file) is refused.
void StartLevel(Game& game, const std::string& fileName);
void LoadLevel(Game& game, const std::string& fileName);
// The level from its bytes, with the same errors and the same state after
// them as from a file of those bytes; fileName, if any, names the level in
// the errors.
void StartLevel(Game& game, std::span<const std::uint8_t> bytes, const std::string& fileName = {});
void LoadLevel(Game& game, std::span<const std::uint8_t> bytes, const std::string& fileName = {});

void Keypress(Game& game, std::uint16_t key);
bool CanEnter(const GameState& state, std::int16_t x, std::int16_t y);
void StepOn(Game& game, std::int16_t x, std::int16_t y);

void MoveSheep(Game& game);
void BreedSheep(Game& game);

int NearestSheep(const GameState& state, int x, int y);
void SnailEatsSheepAt(Game& game, int x, int y);
void MoveSnails(Game& game);

void Timer1Timer(Game& game);

}  // namespace rules

#include "rules/GameState.h"

namespace rules {

namespace {

struct Step {
  int dx;
  int dy;
};

// The way of a move from the player's cell to a neighbour, tested in the
// order the push rule has always used.
Step MoveDirection(const GameState& s, int x, int y) {
  if (y > s.PlayerY) return {0, 1};
  if (y < s.PlayerY) return {0, -1};
  if (x > s.PlayerX) return {1, 0};
  if (x < s.PlayerX) return {-1, 0};
  return {0, 0};
}

// The cell behind the block must be Empty, or hold a snail with a Wall right behind it, which the
// block then crushes. With the player on (5, 5) and the block on (6, 5), b1 is (7, 5) and b2 is
// (8, 5).
bool BlockCanMove(const GameState& s, int x, int y) {
  const Step d = MoveDirection(s, x, y);
  const std::uint8_t b1 = s.Grid(x + d.dx, y + d.dy);
  const std::uint8_t b2 = s.Grid(x + 2 * d.dx, y + 2 * d.dy);
  return b1 == Empty || (b1 == Snail && b2 == Wall);
}

void EatSheepAt(Game& game, int x, int y) {
  GameState& s = game.State;
  for (int i = 1; i <= s.SheepCount; ++i) {
    Creature& sheep = s.SheepTable[i];
    if (sheep.X == x && sheep.Y == y && sheep.Alive == 1) sheep.Alive = 0;
  }
  ++s.SheepEaten;
  game.Events.SheepEatenByPlayer();
}

// Nine columns by seven rows, on purpose (docs/hacking.md, "Not bugs").
void Freeze(GameState& s, int x, int y) {
  for (int i = x - 4; i <= x + 4; ++i)
    for (int j = y - 3; j <= y + 3; ++j)
      if (s.Grid(i, j) == Empty) s.Grid(i, j) = FrozenTile;
}

// A block pushed off the level's edge rests in the margin, or on 50 where
// the player cannot follow (docs/hacking.md, "Not bugs").
void PushBlock(GameState& s, int x, int y) {
  s.Grid(x, y) = Empty;
  const Step d = MoveDirection(s, x, y);
  const int bx = x + d.dx;
  const int by = y + d.dy;
  // The snail's record must die here, since the block overwrites its grid cell and MoveSnails goes
  // by the records.
  if (s.Grid(bx, by) == Snail) {
    for (int i = 1; i <= s.SnailCount; ++i) {
      Creature& snail = s.SnailTable[i];
      if (snail.X == bx && snail.Y == by) snail.Alive = 0;
    }
  }
  s.Grid(bx, by) = PushableBlock;
}

}  // namespace

bool CanEnter(const GameState& s, std::int16_t x, std::int16_t y) {
  const std::uint8_t code = s.Grid(x, y);
  bool allowed = true;
  if (code == Wall) allowed = false;
  // StepOn takes a key for the door, so this test keeps KeysHeld from dropping below zero.
  if (code == Door && s.KeysHeld < 1) allowed = false;
  if (code == Snail) allowed = false;
  if (code == SheepGenerator) allowed = false;
  if (code == PushableBlock && !BlockCanMove(s, x, y)) allowed = false;
  // The bound is 49, as the sheep's, though a level file may place the
  // player on 50 (docs/hacking.md, "Not bugs").
  if (x > 49 || x < 0 || y < 0 || y > 49) allowed = false;
  return allowed;
}

void StepOn(Game& game, std::int16_t x, std::int16_t y) {
  GameState& s = game.State;
  if (s.Grid(x, y) == Key) ++s.KeysHeld;
  if (s.Grid(x, y) == Door) --s.KeysHeld;
  if (s.Grid(x, y) == Sheep) EatSheepAt(game, x, y);
  if (s.Grid(x, y) == FreezerTile) Freeze(s, x, y);
  if (s.Grid(x, y) == PushableBlock) PushBlock(s, x, y);
  game.Events.StatusChanged();
}

void Keypress(Game& game, std::uint16_t key) {
  GameState& s = game.State;
  if (s.Running != 1) return;
  int tx = s.PlayerX;
  int ty = s.PlayerY;
  bool arrow = true;
  switch (key) {
    case kVkUp: --ty; break;
    case kVkDown: ++ty; break;
    case kVkLeft: --tx; break;
    case kVkRight: ++tx; break;
    default: arrow = false; break;
  }
  if (arrow && CanEnter(s, static_cast<std::int16_t>(tx), static_cast<std::int16_t>(ty))) {
    // Emptied before StepOn, so that Freeze also turns the cell the player leaves into FrozenTile.
    s.Grid(s.PlayerX, s.PlayerY) = Empty;
    StepOn(game, static_cast<std::int16_t>(tx), static_cast<std::int16_t>(ty));
    s.PlayerX = static_cast<std::uint8_t>(tx);
    s.PlayerY = static_cast<std::uint8_t>(ty);
  }
  if (key == kVkEscape) game.Events.TitleRequested();
  s.Grid(s.PlayerX, s.PlayerY) = Player;
  game.Events.ViewChanged();
}

}  // namespace rules

#include <cstdint>

#include "rules/GameState.h"

namespace rules {

// Squared distances order the sheep exactly as their square roots would.
int NearestSheep(const GameState& s, int x, int y) {
  std::int64_t best = std::int64_t{32767} * 32767;
  int result = 0;
  for (int i = 1; i <= s.SheepCount; ++i) {
    const Creature& sheep = s.SheepTable[i];
    if (sheep.Alive != 1) continue;
    const std::int64_t dx = x - sheep.X;
    const std::int64_t dy = y - sheep.Y;
    const std::int64_t d = dy * dy + dx * dx;
    if (d < best) {
      best = d;
      result = i;
    }
  }
  return result;
}

void SnailEatsSheepAt(Game& game, int x, int y) {
  GameState& s = game.State;
  for (int i = 1; i <= s.SheepCount; ++i) {
    Creature& sheep = s.SheepTable[i];
    if (sheep.Alive == 1 && sheep.X == x && sheep.Y == y) {
      sheep.Alive = 0;
      game.Events.SheepEatenBySnail();
    }
  }
}

namespace {

// Tries one step of snail i to (nx, ny); true when it moved.
bool TryStep(Game& game, Creature& snail, int nx, int ny) {
  GameState& s = game.State;
  const std::uint8_t target = s.Grid(nx, ny);
  if (target != Empty && target != Sheep) return false;
  SnailEatsSheepAt(game, nx, ny);
  s.Grid(snail.X, snail.Y) = Empty;
  s.Grid(nx, ny) = Snail;
  snail.X = static_cast<std::uint8_t>(nx);
  snail.Y = static_cast<std::uint8_t>(ny);
  return true;
}

}  // namespace

void MoveSnails(Game& game) {
  GameState& s = game.State;
  for (int i = 1; i <= s.SnailCount; ++i) {
    Creature& snail = s.SnailTable[i];
    if (snail.Alive != 1) continue;
    if (AllSheepDead(s)) continue;
    const Creature& target = s.SheepTable[NearestSheep(s, snail.X, snail.Y)];
    const int tx = target.X;
    const int ty = target.Y;
    const int x = snail.X;
    const int y = snail.Y;
    bool moved = false;
    if (!moved && tx < x) moved = TryStep(game, snail, x - 1, y);
    if (!moved && tx > x) moved = TryStep(game, snail, x + 1, y);
    if (!moved && ty < y) moved = TryStep(game, snail, x, y - 1);
    if (!moved && ty > y) moved = TryStep(game, snail, x, y + 1);
  }
}

}  // namespace rules

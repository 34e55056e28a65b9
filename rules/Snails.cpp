#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "rules/GameState.h"

namespace rules {

namespace {

// The byte-order trick of the scans below (docs/hacking.md, "Not bugs").
static_assert(sizeof(Creature) == 4 && std::endian::native == std::endian::little,
              "the scans below read a record as one little-endian word: X, Y, Direction, Alive");

// Greater than any key of a live sheep: squared distances within the grid stay far below 2^23.
constexpr int kNoSheep = 0x7FFFFFFF;

int TableCount(std::int16_t count) { return count < 0 ? 0 : count > kTableSize ? kTableSize : count; }

std::uint32_t Word(const Creature& c) {
  std::uint32_t w;
  std::memcpy(&w, &c, sizeof w);
  return w;
}

}  // namespace

// The full tables make this the dearest part of a tick, so it is written as
// one branch-free pass that the compiler turns into vector code: each live
// sheep gives the key (squared distance, record index), and the smallest key
// is the nearest sheep, the lowest record winning a tie. Squared distances
// order the sheep exactly as their square roots would.
int NearestSheep(const GameState& s, int x, int y) {
  const int count = TableCount(s.SheepCount);
  const Creature* sheep = s.SheepTable.items.data();
  int best = kNoSheep;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t w = Word(sheep[i]);
    const int dx = x - static_cast<int>(w & 0xFFu);
    const int dy = y - static_cast<int>((w >> 8) & 0xFFu);
    // A dead sheep's key becomes kNoSheep: a mask rather than a branch keeps the loop vectorizable.
    const int dead = -static_cast<int>((w >> 24) != 1u);
    const int key = (((dy * dy + dx * dx) << 8) | i) | (dead & kNoSheep);
    best = key < best ? key : best;
  }
  return best == kNoSheep ? 0 : (best & 0xFF) + 1;
}

void SnailEatsSheepAt(Game& game, int x, int y) {
  GameState& s = game.State;
  const int count = TableCount(s.SheepCount);
  if (x < 0 || x > 255 || y < 0 || y > 255) return;  // no record can hold such a position
  // Most steps go onto empty ground: one quick pass tells whether any live
  // sheep is recorded on the cell before the loop that kills and reports.
  const std::uint32_t wanted = static_cast<std::uint32_t>(x) | static_cast<std::uint32_t>(y) << 8 | 1u << 24;
  const Creature* records = s.SheepTable.items.data();
  unsigned hits = 0;
  for (int i = 0; i < count; ++i) hits += (Word(records[i]) & 0xFF00FFFFu) == wanted;
  if (hits == 0) return;
  for (int i = 1; i <= count; ++i) {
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
    // Across before along, the lowest record winning a tie (docs/hacking.md, "Not bugs").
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

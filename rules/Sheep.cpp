#include "rules/GameState.h"

namespace rules {

namespace {

struct Heading {
  std::uint8_t direction;
  int dx;
  int dy;
};

// The fixed order in which a sheep's heading is tried.
constexpr Heading kHeadings[] = {{Up, 0, -1}, {Down, 0, 1}, {Left, -1, 0}, {Right, 1, 0}};

// A sheep never leaves columns and rows 0..49 from inside them: the bound is
// 49, not 50, on purpose (docs/hacking.md, "Not bugs").
bool WithinBound(std::uint8_t direction, int x, int y) {
  switch (direction) {
    case Up: return y > 0;
    case Down: return y < 49;
    case Left: return x > 0;
    default: return x < 49;
  }
}

void StepSheep(Game& game, int i) {
  GameState& s = game.State;
  if (game.Random.Random(5) <= 2) PickSheepDirection(s, game.Random, i);
  // A heading drawn for a blocked sheep is tried in this same step only when
  // it comes later in kHeadings; an earlier one waits for the next step
  // (docs/hacking.md, "Not bugs").
  for (const Heading& h : kHeadings) {
    Creature& sheep = s.SheepTable[i];
    if (sheep.Direction != h.direction) continue;
    const int x = sheep.X;
    const int y = sheep.Y;
    if (s.Grid(x + h.dx, y + h.dy) == Empty && WithinBound(h.direction, x, y)) {
      s.Grid(x, y) = Empty;
      s.Grid(x + h.dx, y + h.dy) = Sheep;
      sheep.X = static_cast<std::uint8_t>(x + h.dx);
      sheep.Y = static_cast<std::uint8_t>(y + h.dy);
    } else {
      PickSheepDirection(s, game.Random, i);
    }
  }
}

}  // namespace

void MoveSheep(Game& game) {
  GameState& s = game.State;
  // Seeded afresh every step, so the game is as random as the clock, and a
  // fixed clock plays the same game (docs/hacking.md, "Not bugs").
  game.Random.SeedFromClock();
  for (int i = 1; i <= s.SheepCount; ++i)
    if (s.SheepTable[i].Alive == 1) StepSheep(game, i);
}

void BreedSheep(Game& game) {
  GameState& s = game.State;
  const int gx = s.GeneratorX;
  const int gy = s.GeneratorY;
  // A generator in column 0 or row 0 never breeds (docs/hacking.md, "Not bugs").
  if (gx == 0 || gy == 0) return;
  bool bred = false;
  for (int c = gx - 1; c <= gx + 1; ++c) {
    for (int r = gy - 1; r <= gy + 1; ++r) {
      // Drawn for all nine cells, even after a birth; bred limits a call to one new sheep.
      const bool chosen = game.Random.Random(3) == 1;
      // A full table cannot take another record; the tick ends such a level at once.
      if (chosen && s.Grid(c, r) == Empty && !bred && s.SheepCount < kTableSize) {
        ++s.SheepCount;
        Creature& sheep = s.SheepTable[s.SheepCount];
        sheep.X = static_cast<std::uint8_t>(c);
        sheep.Y = static_cast<std::uint8_t>(r);
        sheep.Alive = 1;
        s.Grid(c, r) = Sheep;
        PickSheepDirection(s, game.Random, s.SheepCount);
        bred = true;
      }
    }
  }
}

}  // namespace rules

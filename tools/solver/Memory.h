// What a player who watches only the game's 10 x 10 view knows of a level:
// every cell it has shown, as it last showed it, and when. The view shows
// columns x - 4 .. x + 5 and rows y - 4 .. y + 5 around the player at (x, y),
// after every key press and every tick.
#pragma once

#include <array>
#include <cstdint>

#include "rules/GameState.h"

namespace solver {

struct Memory {
  static constexpr int kSide = rules::Grid::kLevelSize;
  static constexpr std::uint8_t kUnseen = 255;
  static constexpr int kNever = -1;

  std::array<std::uint8_t, kSide * kSide> code;
  std::array<int, kSide * kSide> seenAt;  // the tick the cell was last in view, kNever before

  Memory() {
    code.fill(kUnseen);
    seenAt.fill(kNever);
  }
  static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kSide && y < kSide; }
  static std::size_t Index(int x, int y) { return static_cast<std::size_t>(x * kSide + y); }
  std::uint8_t At(int x, int y) const { return Inside(x, y) ? code[Index(x, y)] : kUnseen; }
  int SeenAt(int x, int y) const { return Inside(x, y) ? seenAt[Index(x, y)] : kNever; }
};

// Takes in what the view shows now.
void Remember(Memory& memory, const rules::GameState& state, int tick);

}  // namespace solver

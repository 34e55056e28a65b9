/*
 * Cells off the level are skipped; cells out of view keep the code and tick from when they were
 * last seen.
 */
#include "tools/solver/Memory.h"

namespace solver {

void Remember(Memory& memory, const rules::GameState& s, int tick) {
  const int px = s.PlayerX;
  const int py = s.PlayerY;
  for (int x = px - 4; x <= px + 5; ++x)
    for (int y = py - 4; y <= py + 5; ++y) {
      if (!Memory::Inside(x, y)) continue;
      memory.code[Memory::Index(x, y)] = s.Grid(x, y);
      memory.seenAt[Memory::Index(x, y)] = tick;
    }
}

}  // namespace solver

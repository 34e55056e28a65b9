// Searches made before, each kept with the level as it read it. A search
// from the player goes by the player's cell, the keys in hand, the costs
// and whether it picks keys up, and by the cells it reads, and nothing else;
// and it comes to the cells in the same order whatever it looks for. So a
// search kept answers a later question from the same cell as far as the
// steps it took up to there still read the same. Codes a step treats alike
// (open ground, a sheep, the player's own cell) read the same, so sheep
// and snails moving elsewhere leave a kept search good.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace solver {

struct RouteCache {
  // A cell the search came to, with the first move and cost of the way there.
  struct Pop {
    std::uint16_t at;
    std::uint8_t first;  // the first move, as its place in kMoves
    int cost;
  };
  struct Kept {
    std::vector<std::uint8_t> grid;        // the cells as the search read them
    std::vector<Pop> pops;                 // in the order it came to them
    std::vector<std::uint16_t> firstStep;  // for each cell, the first of `pops` the search stepped from there
    bool complete = false;                 // it came to every cell it could
    bool keysWouldHelp = false;
  };
  std::unordered_map<std::uint64_t, Kept> kept;
  std::size_t bytes = 0;  // held in all, for a bound on the memory
  std::vector<Pop> pops;  // the search under way's
};

}  // namespace solver

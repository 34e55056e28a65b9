/*
 * Folds the figures, move count and moves of each game into one running 64-bit hash, so the order
 * of the games counts too.
 */
#include "tools/solver/GameDigest.h"

namespace solver {

namespace {

// FNV-1a, a byte at a time.
class Fnv {
 public:
  void Add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xff;
      hash_ *= 1099511628211ull;
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t GamesDigest(const std::vector<SolveResult>& results) {
  Fnv d;
  for (const SolveResult& r : results) {
    for (long v : {long{r.clock}, long{r.over}, long{r.won}, long{r.eaten}, long{r.needed}, long{r.ticks},
                   long{r.retreats}, long{r.quotaTick}, long{r.tableFull}})
      d.Add(static_cast<std::uint64_t>(v));
    // The count goes in ahead of the moves, so that where one game's moves end is hashed as well.
    d.Add(r.actions.size());
    for (Action a : r.actions) d.Add(a);
  }
  return d.Value();
}

}  // namespace solver

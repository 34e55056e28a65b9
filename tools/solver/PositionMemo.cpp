#include "tools/solver/PositionMemo.h"

#include <cstring>

namespace solver {

namespace {

// Every field of the state goes into the key; a field added to the state
// must be added here too, or positions that differ in it would be taken
// for one.
static_assert(sizeof(rules::GameState) == 5776, "hash every field of the state");

std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  x ^= x >> 33;
  return x;
}

// Two lanes with multipliers of their own over the same words.
class Hasher {
 public:
  void Add(std::uint64_t word) {
    low_ = (low_ ^ word) * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull;
    low_ ^= low_ >> 29;
    high_ = (high_ ^ word) * 0xc2b2ae3d27d4eb4full + 0x165667b19e3779f9ull;
    high_ ^= high_ >> 31;
  }
  void AddBytes(const std::uint8_t* bytes, std::size_t size) {
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + at, 8);
      Add(word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + at, size - at);
    Add(tail ^ (std::uint64_t{size} << 56));
  }
  PositionKey Key() const { return {Mix(low_), Mix(high_ ^ low_)}; }

 private:
  std::uint64_t low_ = 0x243f6a8885a308d3ull;
  std::uint64_t high_ = 0x13198a2e03707344ull;
};

template <typename Table>
void AddTable(Hasher& h, const Table& table) {
  static_assert(sizeof(table.items[0]) == 4, "a creature is four bytes, without padding");
  h.AddBytes(reinterpret_cast<const std::uint8_t*>(table.items.data()), sizeof table.items);
}

}  // namespace

PositionKey KeyOf(const rules::GameState& s) {
  Hasher h;
  h.AddBytes(s.Grid.cells.data(), s.Grid.cells.size());
  AddTable(h, s.SheepTable);
  AddTable(h, s.SnailTable);
  const auto u = [](auto v) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)); };
  h.Add(u(s.PlayerX) | u(s.PlayerY) << 8 | u(s.KeysHeld) << 16 | u(s.SheepNeeded) << 24 | u(s.SheepEaten) << 32 |
        u(s.GeneratorX) << 40 | u(s.GeneratorY) << 48 | u(s.GeneratorPresent) << 56);
  h.Add(u(s.SheepCount) | u(s.SnailCount) << 16 | u(s.TickMod2) << 32 | u(s.TickMod10) << 40 | u(s.Running) << 48);
  return h.Key();
}

}  // namespace solver

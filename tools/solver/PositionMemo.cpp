#include "tools/solver/PositionMemo.h"

#include <cstring>

namespace solver {

namespace {

// Every field of the state goes into the key; a field added to the state
// must be added here too, or positions that differ in it would be taken
// for one.
static_assert(sizeof(rules::GameState) == 5776, "hash every field of the state");

// The high and low halves of a full product, folded together.
std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
  __extension__ using Wide = unsigned __int128;
  const Wide product = static_cast<Wide>(a) * b;
  return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// Two lanes, each with constants of its own, over the state sixteen bytes
// at a time; each step folds the lane's past into the product.
class Hasher {
 public:
  void Add(std::uint64_t a, std::uint64_t b) {
    low_ = Fold(a ^ 0xa0761d6478bd642full, b ^ low_);
    high_ = Fold(a ^ 0xe7037ed1a0b428dbull, b ^ high_ ^ 0x8ebc6af09c88c6e3ull);
  }
  void AddBytes(const std::uint8_t* bytes, std::size_t size) {
    std::size_t at = 0;
    for (; at + 16 <= size; at += 16) {
      std::uint64_t a = 0;
      std::uint64_t b = 0;
      std::memcpy(&a, bytes + at, 8);
      std::memcpy(&b, bytes + at + 8, 8);
      Add(a, b);
    }
    std::uint64_t tail[2] = {0, 0};
    std::memcpy(tail, bytes + at, size - at);
    Add(tail[0], tail[1] ^ (std::uint64_t{size} << 48));
  }
  PositionKey Key() const {
    return {Fold(low_ ^ 0x589965cc75374cc3ull, high_ ^ 0x1d8e4e27c47d124full),
            Fold(high_ ^ 0xa0761d6478bd642full, low_ ^ 0xe7037ed1a0b428dbull)};
  }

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
            u(s.GeneratorX) << 40 | u(s.GeneratorY) << 48 | u(s.GeneratorPresent) << 56,
        u(s.SheepCount) | u(s.SnailCount) << 16 | u(s.TickMod2) << 32 | u(s.TickMod10) << 40 | u(s.Running) << 48);
  return h.Key();
}

}  // namespace solver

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

// Four pairs of lanes over the state sixteen bytes at a time, each pair
// taking every fourth block, so that the pairs' products overlap in time;
// each lane has constants of its own, and each step folds the lane's past
// into the product.
class Hasher {
 public:
  void Add(std::uint64_t a, std::uint64_t b) { AddTo(0, a, b); }
  void AddBytes(const std::uint8_t* bytes, std::size_t size) {
    std::size_t at = 0;
    for (; at + 16 * kPairs <= size; at += 16 * kPairs)
      for (std::size_t pair = 0; pair < kPairs; ++pair)
        AddTo(pair, Word(bytes + at + 16 * pair), Word(bytes + at + 16 * pair + 8));
    for (std::size_t pair = 0; at + 16 <= size; at += 16, ++pair) AddTo(pair, Word(bytes + at), Word(bytes + at + 8));
    std::uint64_t tail[2] = {0, 0};
    std::memcpy(tail, bytes + at, size - at);
    Add(tail[0], tail[1] ^ (std::uint64_t{size} << 48));
  }
  PositionKey Key() const {
    const std::uint64_t low = Fold(low_[0] ^ 0x589965cc75374cc3ull, low_[1] ^ 0x1d8e4e27c47d124full) ^
                              Fold(low_[2] ^ 0xa0761d6478bd642full, low_[3] ^ 0xe7037ed1a0b428dbull);
    const std::uint64_t high = Fold(high_[0] ^ 0x8ebc6af09c88c6e3ull, high_[1] ^ 0x589965cc75374cc3ull) ^
                               Fold(high_[2] ^ 0x1d8e4e27c47d124full, high_[3] ^ 0xa0761d6478bd642full);
    return {Fold(low ^ 0x589965cc75374cc3ull, high ^ 0x1d8e4e27c47d124full),
            Fold(high ^ 0xa0761d6478bd642full, low ^ 0xe7037ed1a0b428dbull)};
  }

 private:
  static constexpr std::size_t kPairs = 4;
  static std::uint64_t Word(const std::uint8_t* bytes) {
    std::uint64_t w = 0;
    std::memcpy(&w, bytes, 8);
    return w;
  }
  void AddTo(std::size_t pair, std::uint64_t a, std::uint64_t b) {
    low_[pair] = Fold(a ^ kLow[pair], b ^ low_[pair]);
    high_[pair] = Fold(a ^ kHigh[pair], b ^ high_[pair] ^ 0x8ebc6af09c88c6e3ull);
  }
  static constexpr std::uint64_t kLow[kPairs] = {0xa0761d6478bd642full, 0x9e3779b97f4a7c15ull, 0xbf58476d1ce4e5b9ull,
                                                 0x94d049bb133111ebull};
  static constexpr std::uint64_t kHigh[kPairs] = {0xe7037ed1a0b428dbull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull,
                                                  0xd6e8feb86659fd93ull};
  std::uint64_t low_[kPairs] = {0x243f6a8885a308d3ull, 0xa4093822299f31d0ull, 0x082efa98ec4e6c89ull,
                                0x452821e638d01377ull};
  std::uint64_t high_[kPairs] = {0x13198a2e03707344ull, 0xbe5466cf34e90c6cull, 0xc0ac29b7c97c50ddull,
                                 0x3f84d5b5b5470917ull};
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

// What the plans worked out about positions met before. The same position
// always gets the same answer, and a player's look-ahead meets the same
// positions again and again: the plans of one choice often run alike for a
// while, the next choice looks ahead over much the same ticks, and going
// back to try another move plays the same ticks once more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "rules/GameState.h"
#include "tools/solver/RouteCache.h"

namespace solver {

// A position told apart by 128 bits of its state: two positions that
// differ get the same key once in some 10^38 pairs.
struct PositionKey {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  friend bool operator==(const PositionKey&, const PositionKey&) = default;
};

PositionKey KeyOf(const rules::GameState& state);

enum class Question : std::uint8_t {
  Chase,    // the chase's move
  RouteTo,  // the first move of the cheapest way to a cell, or none
  Worth,    // the evaluation, at a tick count
};

class PositionMemo {
 public:
  // The answer kept for the question, or `work()` kept as the answer. Every answer is a number.
  template <typename Work>
  double Answer(const PositionKey& key, Question question, std::uint32_t detail, const Work& work) {
    const Entry entry{key, question, detail};
    if (const auto found = answers_.find(entry); found != answers_.end()) return found->second;
    const double answer = work();
    // A bound on the memory: a game seldom asks this much, and forgetting only costs time.
    if (answers_.size() >= kMostAnswers) answers_.clear();
    answers_.emplace(entry, answer);
    return answer;
  }

  // The searches kept, when the memo keeps them: they pay where positions
  // come back alike in what the searches read though not the same, as they
  // do for a player whose belief of the level is made afresh every tick.
  explicit PositionMemo(bool keepSearches = false) : keepSearches_(keepSearches) {}
  RouteCache* Searches() { return keepSearches_ ? &searches_ : nullptr; }

 private:
  static constexpr std::size_t kMostAnswers = std::size_t{1} << 20;
  struct Entry {
    PositionKey key;
    Question question;
    std::uint32_t detail;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  struct EntryHash {
    std::size_t operator()(const Entry& e) const {
      return static_cast<std::size_t>(
          e.key.low ^ (std::uint64_t{e.detail} << 8 | static_cast<std::uint64_t>(e.question)) * 0x9e3779b97f4a7c15ull);
    }
  };
  std::unordered_map<Entry, double, EntryHash> answers_;
  bool keepSearches_;
  RouteCache searches_;
};

}  // namespace solver

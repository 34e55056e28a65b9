// The game's fixed tables are numbered from 1, as every loop over them
// counts; indexing stays in those terms instead of shifting at each use.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace rules {

template <typename T, int N>
struct Table {
  T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  std::array<T, N> items{};
};

}  // namespace rules

// Levels drawn as pictures, one string a row, in the characters of the
// level text: `.` empty, `#` wall, `D` door, `k` key, `B` block,
// `G` generator, `s` sheep, `S` snail, `F` freezer, `@` player, `*` frozen.
// Cells the picture leaves out are walls.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/LevelBuilder.h"

namespace solver_testing {

inline std::uint8_t CodeOf(char c) {
  constexpr std::string_view kCodes = ".#DkBGsSF@*";
  const std::size_t code = kCodes.find(c);
  if (code == std::string_view::npos) throw std::invalid_argument(std::string("no cell is drawn as ") + c);
  return static_cast<std::uint8_t>(code);
}

inline testing_support::LevelBuilder Picture(std::uint8_t needed, const std::vector<std::string>& rows) {
  testing_support::LevelBuilder level(needed);
  level.Fill(0, 0, 50, 50, rules::Wall);
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      level.Set(static_cast<int>(x), static_cast<int>(y), CodeOf(rows[y][x]));
  return level;
}

}  // namespace solver_testing

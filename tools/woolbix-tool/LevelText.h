// Levels as text a person can read, edit and diff: a header line with the
// sheep needed, then the 51 rows of the level, one character a cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Error.h"

namespace tool {

// The character of each cell code, indexed by code.
inline constexpr std::string_view kCellCharacters = ".#DkBGsSF@*";

// The code a level text character stands for; nothing for an unknown one.
std::optional<std::uint8_t> CellCodeOf(char c);

// A fault in a level text, with its line and column counted from 1; the
// cause is the fault alone.
class LevelTextError : public platform::Error {
 public:
  LevelTextError(const std::string& fileName, int line, int column, const std::string& cause);
  int line() const noexcept { return line_; }
  int column() const noexcept { return column_; }

 private:
  int line_;
  int column_;
};

// The bytes of the level file that a level text describes. The game's loader
// judges them, and what it refuses is told at the line and column of the
// cell. Lines may end in LF or CR LF.
std::string ParseLevelText(std::string_view text, const std::string& fileName);

// The level text of a level file's bytes, of which those of a level file are
// read as the game reads them, and those after them never. Throws
// rules::LevelFileError for a short file and whatever the loader refuses.
std::string WriteLevelText(std::string_view bytes, const std::string& fileName);

}  // namespace tool

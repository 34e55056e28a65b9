// The level being edited, as the level file's bytes, with the comment lines
// of the level text it came from so that saving it as text keeps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/GameState.h"

namespace editor {

inline constexpr int kSide = rules::Grid::kLevelSize;
inline constexpr int kCellKinds = rules::kHighestCellCode + 1;

struct LevelDocument {
  std::string bytes = std::string(rules::kLevelFileSize, '\0');  // the level file, byte for byte
  std::vector<std::string> comments;                             // without their line ends
};

enum class LevelForm { kLevelFile, kLevelText };

inline std::size_t CellOffset(int x, int y) { return static_cast<std::size_t>(1 + kSide * x + y); }
inline std::uint8_t CellAt(const LevelDocument& level, int x, int y) {
  return static_cast<std::uint8_t>(level.bytes[CellOffset(x, y)]);
}
inline void SetCell(LevelDocument& level, int x, int y, std::uint8_t code) {
  level.bytes[CellOffset(x, y)] = static_cast<char>(code);
}
inline std::uint8_t SheepNeeded(const LevelDocument& level) { return static_cast<std::uint8_t>(level.bytes[0]); }
inline void SetSheepNeeded(LevelDocument& level, std::uint8_t needed) { level.bytes[0] = static_cast<char>(needed); }

// Walls round the edge, the player in the middle, nothing needed.
LevelDocument BlankLevel();

// A name ending in .txt (any case) is saved as level text, any other as a
// level file.
LevelForm FormForName(const std::string& fileName);

struct OpenedLevel {
  LevelDocument level;
  LevelForm form = LevelForm::kLevelFile;
};

// A level text (it starts with a comment or the header) or a level file, read
// as the tool reads them: a FIFO, a device or a folder is refused before a
// byte is read, a fault names its line and column or its cell. Bytes after a
// level file's 2602 are left out, as the game leaves them.
OpenedLevel ReadLevel(const std::string& fileName);

// The bytes of the level in the form asked for: the comments first in a text.
std::string LevelBytesAs(const LevelDocument& level, LevelForm form);

// Written whole or not at all, through the safe write.
void WriteLevel(const LevelDocument& level, LevelForm form, const std::string& fileName);

}  // namespace editor

/*
 * Keeps a whole level file in memory as one string, which the setters change in place and WriteTo
 * saves unchanged. Each setter returns the builder, so a level can be written as one chain of
 * calls. Every cell write passes through Offset, which guards the bounds.
 */
#include "tests/support/LevelBuilder.h"

#include <stdexcept>

namespace testing_support {

namespace {

std::size_t Offset(int x, int y) {
  if (x < 0 || x >= rules::Grid::kLevelSize || y < 0 || y >= rules::Grid::kLevelSize)
    throw std::out_of_range("cell outside the level");
  // Byte 0 holds the sheep needed, so cell (0, 0) is byte 1 and (0, 1) is byte 2, while (1, 0)
  // lies a full column further on.
  return static_cast<std::size_t>(1 + rules::Grid::kLevelSize * x + y);
}

}  // namespace

LevelBuilder::LevelBuilder(std::uint8_t sheepNeeded) : bytes_(rules::kLevelFileSize, '\0') {
  bytes_[0] = static_cast<char>(sheepNeeded);
}

LevelBuilder& LevelBuilder::Set(int x, int y, std::uint8_t code) {
  bytes_[Offset(x, y)] = static_cast<char>(code);
  return *this;
}

LevelBuilder& LevelBuilder::Fill(int x0, int y0, int x1, int y1, std::uint8_t code) {
  // Both ends are included, so equal corners set one cell and reversed ones set none.
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) Set(x, y, code);
  return *this;
}

LevelBuilder& LevelBuilder::Box(int x0, int y0, int x1, int y1, std::uint8_t code) {
  Fill(x0, y0, x1, y0, code);
  Fill(x0, y1, x1, y1, code);
  Fill(x0, y0, x0, y1, code);
  Fill(x1, y0, x1, y1, code);
  return *this;
}

LevelBuilder& LevelBuilder::Needed(std::uint8_t sheepNeeded) {
  bytes_[0] = static_cast<char>(sheepNeeded);
  return *this;
}

void LevelBuilder::WriteTo(const std::filesystem::path& file) const { WriteFile(file, bytes_); }

LevelBuilder OneStepWin() { return LevelBuilder(1).Set(10, 10, rules::Player).Set(11, 10, rules::Sheep); }

LevelBuilder SnailTakesTheSheep() {
  return LevelBuilder(1)
      .Set(5, 5, rules::Player)
      .Set(20, 20, rules::Sheep)
      .Set(19, 20, rules::Wall)
      .Set(20, 19, rules::Wall)
      .Set(20, 21, rules::Wall)
      .Set(21, 20, rules::Snail);
}

}  // namespace testing_support

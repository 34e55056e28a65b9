// Small levels built in code, to load or to write where a test needs a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "rules/GameState.h"
#include "tests/support/TestFiles.h"

namespace testing_support {

// A level file's bytes: the sheep needed, then the cells column by column.
class LevelBuilder {
 public:
  explicit LevelBuilder(std::uint8_t sheepNeeded = 0);
  LevelBuilder& Set(int x, int y, std::uint8_t code);
  // Fills a rectangle, corners included.
  LevelBuilder& Fill(int x0, int y0, int x1, int y1, std::uint8_t code);
  // A wall around a rectangle, leaving its inside alone.
  LevelBuilder& Box(int x0, int y0, int x1, int y1, std::uint8_t code = rules::Wall);
  LevelBuilder& Needed(std::uint8_t sheepNeeded);
  const std::string& bytes() const { return bytes_; }
  // The same bytes as the level loader takes them.
  std::span<const std::uint8_t> data() const { return AsBytes(bytes_); }
  void WriteTo(const std::filesystem::path& file) const;

 private:
  std::string bytes_;
};

// Levels that end the same way every time, whatever the clock.
// The player at (10, 10) with a sheep right beside it, at (11, 10): one step
// right eats it, and the next tick finds the level won.
LevelBuilder OneStepWin();
// A sheep walled in at (20, 20) with a snail beside it at (21, 20): the first
// tick's snail eats it, and the level is lost.
LevelBuilder SnailTakesTheSheep();

}  // namespace testing_support

// A game folder made by a test: a graphics set with its tile pictures, a
// level list and levels, in a fresh temporary folder that is the current
// directory while the test runs, as the game's folder is for the game.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include "tests/support/LevelBuilder.h"

namespace frontend_test {

// The colour of the test set's tile for a cell code: each code its own.
QColor TileColour(int code);
QImage SolidPicture(int width, int height, const QColor& colour);

class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::filesystem::path& path() const { return dir_.path(); }

  // Lines joined by CR LF, the old platform's line end.
  void WriteText(const std::string& name, const std::vector<std::string>& lines) const;
  void WriteBytes(const std::string& name, const std::string& bytes) const;
  void WritePicture(const std::string& name, const QImage& picture) const;

  // The test set: tiles t0.bmp .. t10.bmp, sound names, the nouns "Sheep" and
  // "Snails", the final picture final.bmp and the level list levels.lst.
  static std::vector<std::string> StandardSetLines();
  // Writes gfx.dat from these lines and every tile picture they name as t*.bmp.
  void WriteGraphicsSet(const std::vector<std::string>& lines = StandardSetLines()) const;
  // Writes level01.lvl, level02.lvl ... and levels.lst naming them.
  void WriteLevels(const std::vector<testing_support::LevelBuilder>& levels) const;

 private:
  testing_support::TempDir dir_;
  std::filesystem::path previous_;
};

// Levels that end the same way every time, whatever the clock.
// The player at (10, 10) with a sheep right beside it, at (11, 10): one step
// right eats it, and the next tick finds the level won.
testing_support::LevelBuilder OneStepWin();
// A sheep walled in at (20, 20) with a snail beside it at (21, 20): the first
// tick's snail eats it, and the level is lost.
testing_support::LevelBuilder SnailTakesTheSheep();

}  // namespace frontend_test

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

namespace testing_support {

// The colour of the standard set's tile for a cell code: each code its own.
QColor TileColour(int code);
QImage SolidPicture(int width, int height, const QColor& colour);
// The good set's tile: no two codes share it, and it shows any flip, turn or
// shift: red tells the code, green grows to the right, blue downwards.
QImage TilePicture(int code, int width = 30, int height = 30);

class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::filesystem::path& path() const { return dir_.path(); }

  // Each makes the folders the name holds. Lines are joined by CR LF, the
  // old platform's line end; pictures are written as BMP.
  void WriteText(const std::string& name, const std::vector<std::string>& lines) const;
  void WriteBytes(const std::string& name, const std::string& bytes) const;
  void WritePicture(const std::string& name, const QImage& picture) const;
  void Remove(const std::string& name) const;

  // gfx.dat: "Test set", levels.lst, t0.bmp .. t10.bmp, woolbix.wav,
  // snailz.wav, numnum.wav, munchies.wav, "Sheep", "Snails", final.bmp.
  static std::vector<std::string> StandardSetLines();
  // Writes gfx.dat from these lines and the tiles t0.bmp .. t10.bmp in the
  // colours of TileColour.
  void WriteGraphicsSet(const std::vector<std::string>& lines = StandardSetLines()) const;
  // Writes level01.lvl, level02.lvl ... and levels.lst naming them.
  void WriteLevels(const std::vector<LevelBuilder>& levels) const;
  // A set whose every file is good, for a test to spoil one part of at a
  // time: the standard lines, tiles of TilePicture, the four sounds, the
  // final picture and two small levels in the list.
  void WriteGoodSet() const;

 private:
  TempDir dir_;
  std::filesystem::path previous_;
};

}  // namespace testing_support

// A game folder made by a test and current while it lives: a graphics set
// whose every file is good, with two small levels, for a test to spoil one
// part of at a time.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>

#include "tests/support/LevelBuilder.h"

namespace authoring_test {

// A tile no two codes share and that shows any flip, turn or shift: red
// tells the code, green grows to the right, blue downwards.
QImage TilePicture(int code, int width = 30, int height = 30);

struct Outcome {
  int status;
  std::string out;
  std::string err;
  std::vector<std::string> lines() const;
};

Outcome RunTool(const std::vector<std::string>& args);

class SetFolder {
 public:
  SetFolder();
  ~SetFolder();
  SetFolder(const SetFolder&) = delete;
  SetFolder& operator=(const SetFolder&) = delete;

  const std::filesystem::path& path() const { return dir_.path(); }

  // gfx.dat: "Test set", levels.lst, t0.bmp .. t10.bmp, woolbix.wav,
  // snailz.wav, numnum.wav, munchies.wav, "Sheep", "Snails", final.bmp.
  static std::vector<std::string> GoodSetLines();
  // The set, each file it names and a list of level01.lvl and level02.lvl.
  void WriteGoodSet() const;

  // Lines joined by CR LF, the line end the game reads.
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) const;
  void WriteBytes(const std::string& name, const std::string& bytes) const;
  void WriteBmp(const std::string& name, const QImage& picture) const;
  void Remove(const std::string& name) const;

 private:
  testing_support::TempDir dir_;
  std::filesystem::path previous_;
};

}  // namespace authoring_test

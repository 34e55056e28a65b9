/*
 * Makes a temporary folder the current one, fills it with a graphics set and two levels, and runs
 * the picture commands there on string streams. A SetFolder must exist before RunTool is called
 * with relative names, since those are looked up in the process's current folder. The writers go
 * through path() instead and so do not depend on it.
 */
#include "tests/authoring/SetFolder.h"

#include <chrono>

#include "rules/GameState.h"
#include "tests/sound/SoundFiles.h"
#include "tools/woolbix-tool/pictures/PictureCommands.h"

namespace authoring_test {

using namespace std::chrono_literals;

// Red is 15 for code 0 and 215 for code 10. Green and blue wrap at 256, so a picture wider than 32
// pixels, such as the 60 x 40 final one, repeats its greens.
QImage TilePicture(int code, int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) picture.setPixel(x, y, qRgb(15 + 20 * code, 8 * x, 8 * y));
  return picture;
}

// A line end at the very end adds no empty line, and empty output gives no lines.
std::vector<std::string> Outcome::lines() const {
  std::vector<std::string> all;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

Outcome RunTool(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const int status = tool::Dispatch(tool::PictureCommands(), args, {in, out, err});
  return {status, out.str(), err.str()};
}

// The old folder is noted before the switch. The current folder belongs to the whole process, so
// two of these must be nested.
SetFolder::SetFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }

// Leaves the folder before dir_ is destroyed; an error is dropped because a destructor must not
// throw.
SetFolder::~SetFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

// Position gives each line its meaning: 2 + 11 + 7 = 20 lines, with code n at index 2 + n.
std::vector<std::string> SetFolder::GoodSetLines() {
  std::vector<std::string> lines{"Test set", "levels.lst"};
  for (int code = 0; code <= rules::kHighestCellCode; ++code) lines.push_back("t" + std::to_string(code) + ".bmp");
  for (const char* rest : {"woolbix.wav", "snailz.wav", "numnum.wav", "munchies.wav", "Sheep", "Snails", "final.bmp"})
    lines.emplace_back(rest);
  return lines;
}

void SetFolder::WriteGoodSet() const {
  WriteLines("gfx.dat", GoodSetLines());
  for (int code = 0; code <= rules::kHighestCellCode; ++code)
    WriteBmp("t" + std::to_string(code) + ".bmp", TilePicture(code));
  // Each sound has its own length, so they can be told apart.
  WriteBytes("woolbix.wav", testing_support::WaveFileBytes(300ms));
  WriteBytes("snailz.wav", testing_support::WaveFileBytes(500ms));
  WriteBytes("numnum.wav", testing_support::WaveFileBytes(100ms));
  WriteBytes("munchies.wav", testing_support::WaveFileBytes(120ms));
  WriteBmp("final.bmp", TilePicture(0, 60, 40));
  testing_support::LevelBuilder(1).Set(10, 10, rules::Player).Set(11, 10, rules::Sheep).WriteTo(path() / "level01.lvl");
  testing_support::LevelBuilder(2)
      .Set(3, 3, rules::Player)
      .Set(5, 5, rules::Sheep)
      .Set(6, 6, rules::Sheep)
      .WriteTo(path() / "level02.lvl");
  WriteLines("levels.lst", {"level01.lvl", "level02.lvl"});
}

void SetFolder::WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteBytes(name, bytes);
}

void SetFolder::WriteBytes(const std::string& name, const std::string& bytes) const {
  std::filesystem::create_directories((path() / name).parent_path());
  testing_support::WriteFile(path() / name, bytes);
}

void SetFolder::WriteBmp(const std::string& name, const QImage& picture) const {
  std::filesystem::create_directories((path() / name).parent_path());
  // The format is given outright, so the name's ending does not choose it.
  if (!picture.save(QString::fromStdString((path() / name).string()), "BMP"))
    throw std::runtime_error("cannot write the picture " + name);
}

void SetFolder::Remove(const std::string& name) const { std::filesystem::remove(path() / name); }

}  // namespace authoring_test

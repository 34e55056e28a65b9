/*
 * Builds game files on disk for the tests and makes their folder the current directory, so that
 * code under test finds them by bare name. WriteGraphicsSet and WriteLevels compose their files
 * from the smaller writers, and a later write to the same name replaces an earlier one. Tests use
 * this to spoil one file of a good set.
 */
#include "tests/frontend/GameFolder.h"

#include <cstdio>

#include "rules/GameState.h"

namespace frontend_test {

using testing_support::LevelBuilder;

// Converted to RGB because QColor's comparison also looks at the colour model, and pixelColor
// returns RGB. Code 10 gives hue 320 and value 240, both within range.
QColor TileColour(int code) { return QColor(QColor::fromHsv(code * 32, 200, 100 + code * 14).rgb()); }

QImage SolidPicture(int width, int height, const QColor& colour) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

GameFolder::GameFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }

// The old directory is restored before dir_ is destroyed. The error_code overload keeps a failure
// from throwing out of the destructor.
GameFolder::~GameFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

void GameFolder::WriteText(const std::string& name, const std::vector<std::string>& lines) const {
  std::string bytes;
  // The last line gets its line end too.
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteBytes(name, bytes);
}

void GameFolder::WriteBytes(const std::string& name, const std::string& bytes) const {
  testing_support::WriteFile(path() / name, bytes);
}

void GameFolder::WritePicture(const std::string& name, const QImage& picture) const {
  if (!picture.save(QString::fromStdString((path() / name).string()), "BMP"))
    throw std::runtime_error("cannot write the picture " + name);
}

std::vector<std::string> GameFolder::StandardSetLines() {
  std::vector<std::string> lines = {"The test set", "levels.lst"};
  // Tile names take indexes 2 to 12, the sounds 13 to 16, the nouns 17 and 18, the final picture
  // 19; tests change lines by these positions.
  for (int code = 0; code <= rules::kHighestCellCode; ++code) lines.push_back("t" + std::to_string(code) + ".bmp");
  for (const char* sound : {"woolbix.wav", "snailz.wav", "numnum.wav", "munchies.wav"}) lines.push_back(sound);
  for (const char* rest : {"Sheep", "Snails", "final.bmp"}) lines.push_back(rest);
  return lines;
}

void GameFolder::WriteGraphicsSet(const std::vector<std::string>& lines) const {
  WriteText("gfx.dat", lines);
  // Pictures are named by code, whatever names the given lines hold.
  for (int code = 0; code <= rules::kHighestCellCode; ++code)
    WritePicture("t" + std::to_string(code) + ".bmp", SolidPicture(30, 30, TileColour(code)));
}

void GameFolder::WriteLevels(const std::vector<LevelBuilder>& levels) const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02zu.lvl", i + 1);
    levels[i].WriteTo(path() / name);
    names.emplace_back(name);
  }
  WriteText("levels.lst", names);
}

LevelBuilder OneStepWin() { return LevelBuilder(1).Set(10, 10, rules::Player).Set(11, 10, rules::Sheep); }

LevelBuilder SnailTakesTheSheep() {
  // Walls on three sides and the snail on the fourth leave the sheep no free neighbour above,
  // below or beside it.
  return LevelBuilder(1)
      .Set(5, 5, rules::Player)
      .Set(20, 20, rules::Sheep)
      .Set(19, 20, rules::Wall)
      .Set(20, 19, rules::Wall)
      .Set(20, 21, rules::Wall)
      .Set(21, 20, rules::Snail);
}

}  // namespace frontend_test

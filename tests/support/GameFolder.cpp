/*
 * Builds a playable folder on disk out of small generated files. The constructor makes the
 * temporary folder the current directory, and the destructor goes back to the earlier one. The
 * writers for text, pictures and levels all work on paths under that folder, and the larger
 * helpers are put together from them, so the names in gfx.dat and levels.lst match the files
 * written.
 */
#include "tests/support/GameFolder.h"

#include <chrono>
#include <cstdio>

#include "platform/Error.h"
#include "rules/GameState.h"
#include "tests/sound/SoundFiles.h"

namespace testing_support {

using namespace std::chrono_literals;

// The hue stays below the full circle of 360: code 10 gives 320, with a value of 240. Going
// through rgb() leaves an RGB colour, which can equal one read back from a picture; QColor's
// comparison also looks at the colour model.
QColor TileColour(int code) { return QColor(QColor::fromHsv(code * 32, 200, 100 + code * 14).rgb()); }

QImage SolidPicture(int width, int height, const QColor& colour) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

QImage TilePicture(int code, int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  // At the default size the highest green or blue is 8 * 29 = 232. qRgb keeps eight bits of each
  // part, so in a larger picture the ramp starts over at 32 pixels.
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) picture.setPixel(x, y, qRgb(15 + 20 * code, 8 * x, 8 * y));
  return picture;
}

// The earlier directory is read in the initialiser, before the body changes it.
GameFolder::GameFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }

GameFolder::~GameFolder() {
  // The folder must be left before dir_ is destroyed, and the error code keeps a vanished earlier
  // directory from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

void GameFolder::WriteText(const std::string& name, const std::vector<std::string>& lines) const {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteBytes(name, bytes);
}

void GameFolder::WriteBytes(const std::string& name, const std::string& bytes) const {
  std::filesystem::create_directories((path() / name).parent_path());
  WriteFile(path() / name, bytes);
}

void GameFolder::WritePicture(const std::string& name, const QImage& picture) const {
  std::filesystem::create_directories((path() / name).parent_path());
  // QImage reports a failed save only by its result, so it is turned into an exception here and
  // the test stops at the cause.
  if (!picture.save(QString::fromStdString((path() / name).string()), "BMP"))
    throw platform::Error("cannot write the picture " + name);
}

void GameFolder::Remove(const std::string& name) const { std::filesystem::remove(path() / name); }

std::vector<std::string> GameFolder::StandardSetLines() {
  std::vector<std::string> lines = {"Test set", "levels.lst"};
  for (int code = 0; code <= rules::kHighestCellCode; ++code) lines.push_back("t" + std::to_string(code) + ".bmp");
  for (const char* rest : {"woolbix.wav", "snailz.wav", "numnum.wav", "munchies.wav", "Sheep", "Snails", "final.bmp"})
    lines.emplace_back(rest);
  return lines;
}

// The tiles are written whatever the lines say, so a test can pass a faulty list and still have
// good pictures.
void GameFolder::WriteGraphicsSet(const std::vector<std::string>& lines) const {
  WriteText("gfx.dat", lines);
  for (int code = 0; code <= rules::kHighestCellCode; ++code)
    WritePicture("t" + std::to_string(code) + ".bmp", SolidPicture(30, 30, TileColour(code)));
}

void GameFolder::WriteLevels(const std::vector<LevelBuilder>& levels) const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    char name[32];
    // Counting starts at 1 and pads to two digits: index 0 becomes level01.lvl.
    std::snprintf(name, sizeof name, "level%02zu.lvl", i + 1);
    levels[i].WriteTo(path() / name);
    names.emplace_back(name);
  }
  WriteText("levels.lst", names);
}

void GameFolder::WriteGoodSet() const {
  WriteText("gfx.dat", StandardSetLines());
  for (int code = 0; code <= rules::kHighestCellCode; ++code)
    WritePicture("t" + std::to_string(code) + ".bmp", TilePicture(code));
  WriteBytes("woolbix.wav", WaveFileBytes(300ms));
  WriteBytes("snailz.wav", WaveFileBytes(500ms));
  WriteBytes("numnum.wav", WaveFileBytes(100ms));
  WriteBytes("munchies.wav", WaveFileBytes(120ms));
  WritePicture("final.bmp", TilePicture(0, 60, 40));
  WriteLevels({OneStepWin(), LevelBuilder(2).Set(3, 3, rules::Player).Set(5, 5, rules::Sheep).Set(6, 6, rules::Sheep)});
}

}  // namespace testing_support

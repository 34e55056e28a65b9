// The graphics set: what the game looks and sounds like and which levels it
// plays, read once at start-up from gfx.dat in the current directory.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QImage>

#include "frontend/ReportError.h"
#include "frontend/TextTables.h"
#include "platform/Random.h"

namespace frontend {

inline constexpr int kTileCount = 11;  // one picture per cell code 0..10
inline constexpr int kSoundCount = 4;
inline constexpr const char* kGraphicsSetFileName = "gfx.dat";
inline constexpr const char* kDefaultFinalPictureFileName = "win.bmp";

// Sound file names, in the order the set's lines give them.
enum SoundLine { kWoolbixSound = 0, kSnailzSound = 1, kNumnumSound = 2, kMunchiesSound = 3 };

struct GraphicsSet {
  std::string LevelListFileName;
  std::array<QImage, kTileCount> TileBitmaps;  // a null picture draws nothing
  std::array<std::string, kSoundCount> SoundFileNames;
  std::string SheepNoun;
  std::string SnailNoun;
  std::string FinalPictureFileName;
};

// The lines of a set file as the game takes them, before anything is loaded.
struct GraphicsSetLines {
  std::string LevelListFileName;
  std::array<std::string, kTileCount> TileFileNames;
  std::array<std::string, kSoundCount> SoundFileNames;
  std::optional<std::string> SheepNoun;
  std::optional<std::string> SnailNoun;
  std::optional<std::string> FinalPictureFileName;
};

// Throws FatalSetUpError when the file does not exist or has fewer than 17
// lines.
GraphicsSetLines ReadGraphicsSetLines(const std::string& fileName = kGraphicsSetFileName);

// Reads gfx.dat, loads the tile pictures and fills the text tables. A tile
// picture that cannot be loaded is reported and stays null; the rest goes on.
// Keeps the FinalPictureFileName already set unless the file names one.
void ReadGraphicsSet(GraphicsSet& set, TextTables& tables, platform::Generator& random,
                     const ReportError& report);

// A picture named by a data file, in any format the picture loader knows.
// Throws an error that names the file when it cannot be loaded.
QImage LoadPicture(const std::string& fileName);

}  // namespace frontend

// The graphics set: what the game looks and sounds like and which levels it
// plays, read once at start-up from gfx.dat in the current directory.
#pragma once

#include <array>
#include <string>

#include <QImage>

#include "frontend/logic/GraphicsSetLines.h"
#include "frontend/logic/ReportError.h"
#include "frontend/logic/SetEntries.h"
#include "frontend/logic/TextTables.h"
#include "platform/Random.h"

namespace frontend {

struct GraphicsSet {
  std::string LevelListFileName;
  std::array<QImage, kTileCount> TileBitmaps;  // a null picture draws nothing
  std::array<std::string, kSoundCount> SoundFileNames;
  std::string SheepNoun;
  std::string SnailNoun;
  std::string FinalPictureFileName;
};

// Reads gfx.dat, loads the tile pictures and fills the text tables. A tile
// picture that cannot be loaded is reported and stays null; the rest goes on.
// Keeps the FinalPictureFileName already set unless the file names one.
void ReadGraphicsSet(GraphicsSet& set, TextTables& tables, platform::Generator& random, const ReportError& report);

// A picture named by a data file, in any format the picture loader knows.
// Throws an error that names the file when it cannot be loaded.
QImage LoadPicture(const std::string& fileName);

}  // namespace frontend

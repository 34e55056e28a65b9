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

// What a picture is for, which decides the formats it may be in.
enum class PictureUse { Tile, FinalPicture };

// The most pixels a picture may have a side; a larger one is refused before
// it is decoded.
inline constexpr int kMaxPictureSide = 4096;

// A picture named by a data file: for a tile a Windows bitmap, for the final
// picture a bitmap, an icon or a metafile. Throws an error that names the
// file when it cannot be loaded.
QImage LoadPicture(const std::string& fileName, PictureUse use = PictureUse::FinalPicture);

// A tile picture, 32-bit RGB, keeping only what a tile drawn from its
// cell's corner can cover.
QImage LoadTilePicture(const std::string& fileName);

}  // namespace frontend

// The lines of a graphics set file (gfx.dat) as the game takes them, before
// anything they name is loaded: the description, the level list, a picture
// for each cell code, the sounds, and three optional lines at the end.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "frontend/logic/SetEntries.h"

namespace frontend {

// The lines the game cannot start without (up to the last sound), and the
// most it reads; any after those are never read.
inline constexpr int kGraphicsSetLinesNeeded = 2 + kTileCount + kSoundCount;
inline constexpr int kGraphicsSetLinesRead = kGraphicsSetLinesNeeded + 3;

struct GraphicsSetLines {
  std::string LevelListFileName;
  std::array<std::string, kTileCount> TileFileNames;
  std::array<std::string, kSoundCount> SoundFileNames;
  std::optional<std::string> SheepNoun;
  std::optional<std::string> SnailNoun;
  std::optional<std::string> FinalPictureFileName;
};

// Throws FatalSetUpError when the file does not exist, holds zero bytes or
// has fewer than kGraphicsSetLinesNeeded lines.
GraphicsSetLines ReadGraphicsSetLines(const std::string& fileName = kGraphicsSetFileName);

}  // namespace frontend

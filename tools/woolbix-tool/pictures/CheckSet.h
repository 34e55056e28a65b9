// The parts of check-set, each looking at what one part of the game's
// start-up takes from the set, through the game's own readers and loaders.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "frontend/GraphicsSet.h"
#include "frontend/logic/FatalSetUpError.h"
#include "tools/woolbix-tool/pictures/SetReport.h"

namespace tool {

// A set-up file of zero bytes, in the same words for the set and its list.
inline std::string NotTextFault(const frontend::NotTextError& error) {
  return std::string(
             "not text: it holds zero bytes, so it was saved as UTF-16 or is no text at all: the game stops "
             "with \"") +
         error.what() + "\"";
}

// Everything check-set tells of a set, in the order the game's start-up meets
// it; the set's names are taken relative to the current folder, as the game
// takes them. The manager asks it before it installs a set.
void CheckGraphicsSet(const std::string& setFile, SetReport& report);

// Lines 3 to 13: each found, loadable, a BMP, 30 x 30.
void CheckTilePictures(const std::array<std::string, frontend::kTileCount>& fileNames, SetReport& report);

// Line 20, or the default name when the set has no line 20.
void CheckFinalPicture(const std::optional<std::string>& fileName, SetReport& report);

// Lines 14 to 17: each found and opened by the kind of player its cue uses,
// with its length.
void CheckSounds(const std::array<std::string, frontend::kSoundCount>& fileNames, SetReport& report);

// Line 2: whether the game finds the level list; false when it would stop
// there.
bool CheckLevelListFile(const std::string& levelListFileName, SetReport& report);

// Each line of the level list, and each level it gives.
void CheckLevels(const std::string& levelListFileName, SetReport& report);

}  // namespace tool

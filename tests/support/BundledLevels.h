// The levels the build lays out for both campaigns, in the order their level
// lists name them: the day's levels.lst, then the night's night.lst.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct BundledLevel {
  std::string name;              // "level01", "night01"
  std::filesystem::path file;    // the compiled level in the game folder
  std::filesystem::path source;  // its level text
};

// Read from the lists themselves, so a test covers every level a player can
// reach; sourceDir holds the day's texts and the night's in night/.
std::vector<BundledLevel> BundledLevels(const std::filesystem::path& gameDir, const std::filesystem::path& sourceDir);

}  // namespace testing_support

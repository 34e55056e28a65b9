/*
 * Turns the two level lists into records by taking each line as a file name in the game folder and
 * deriving the text's path from its stem.
 */
#include "tests/support/BundledLevels.h"

#include <fstream>

namespace testing_support {

std::vector<BundledLevel> BundledLevels(const std::filesystem::path& gameDir, const std::filesystem::path& sourceDir) {
  std::vector<BundledLevel> levels;
  for (const char* list : {"levels.lst", "night.lst"}) {
    std::ifstream in(gameDir / list);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) continue;
      BundledLevel level;
      level.name = std::filesystem::path(line).stem().string();
      level.file = gameDir / line;
      const bool night = level.name.starts_with("night");
      // For example, "night01.lvl" gives the name "night01" and the source night/night01.txt under
      // sourceDir.
      level.source = (night ? sourceDir / "night" : sourceDir) / (level.name + ".txt");
      levels.push_back(level);
    }
  }
  return levels;
}

}  // namespace testing_support

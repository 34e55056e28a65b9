// What the game would make of a set before it is installed: check-set's own
// findings, gathered for the window to show instead of printed.
#pragma once

#include <string>
#include <vector>

namespace woolart {

struct SetFindings {
  std::vector<std::string> faults;    // what goes wrong when the game starts on it
  std::vector<std::string> warnings;  // what works, but is likely a slip
};

// The set's names are taken relative to the current folder, where the game
// will read it as gfx.dat.
SetFindings CheckSetFile(const std::string& setFile);

}  // namespace woolart

// Message boxes for a death test of the game's start-up: the box the ended
// program showed is written out, with whether any window was up by then and
// whether the game's folder was as before, for the surviving test to read.
#pragma once

#include <string>

#include "tests/support/FakeMessageBoxes.h"

namespace badinput {

// The folder is the current directory; the ended program leaves it behind
// removed, as nothing else would.
testing_support::FakeMessageBoxes FatalBoxes();

// What FatalBoxes writes for a stop box captioned "Error" showing `text` over
// no window and an unchanged folder, as a death test's pattern.
std::string FatalBoxPattern(const std::string& text);

}  // namespace badinput

// A start-up check that failed: the graphics set or the level list cannot be
// used, and the game ends with this message before its window is shown.
#pragma once

#include <stdexcept>
#include <string>

namespace frontend {

class FatalSetUpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace frontend

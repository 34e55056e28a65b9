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

// An input/output error while reading a set-up file that exists, told with
// the file's name so that the user knows which file to look at.
[[noreturn]] void ThrowReadError(const std::string& fileName, const std::exception& error);

}  // namespace frontend

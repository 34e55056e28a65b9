// A start-up check that failed: the graphics set or the level list cannot be
// used, and the game ends with this message before its window is shown.
#pragma once

#include "platform/Error.h"

namespace frontend {

class FatalSetUpError : public platform::Error {
 public:
  using platform::Error::Error;
};

}  // namespace frontend

// A start-up check that failed: the graphics set or the level list cannot be
// used, and the game ends with this message before its window is shown.
#pragma once

#include "platform/Error.h"

namespace frontend {

class FatalSetUpError : public platform::Error {
 public:
  using platform::Error::Error;
};

// The set-up file holds zero bytes, so it is no text the game can read; the
// checker tells this apart from a file that is missing or too short.
class NotTextError : public FatalSetUpError {
 public:
  using FatalSetUpError::FatalSetUpError;
};

// Text has no zero bytes. A file saved as UTF-16 has one in every other byte,
// and its lines would otherwise be taken for names that exist nowhere.
inline bool HoldsZeroBytes(const std::string& line) { return line.find('\0') != std::string::npos; }

// For a set-up file that holds zero bytes, `shownName` as the message names it.
[[noreturn]] inline void ThrowNotText(const std::string& shownName) {
  throw NotTextError(shownName +
                     " is not a text file: it holds zero bytes, as a file saved as UTF-16 does. Save it as plain "
                     "text.");
}

}  // namespace frontend

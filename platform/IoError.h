// Errors of file operations, carrying the old run-time library's error code,
// so that what the user reads is the same short text the game always showed.
#pragma once

#include <string>
#include <utility>

#include "platform/Error.h"

namespace platform {

enum IoCode : int {
  kFileNotFound = 2,
  kInvalidFilename = 3,
  kTooManyOpenFiles = 4,
  kFileAccessDenied = 5,
  kFileTooLarge = 8,  // the old "Not enough memory"
  kInvalidDrive = 15,
  kReadBeyondEndOfFile = 100,
  kDiskFull = 101,
  kInvalidNumericInput = 106,
  kHardwareFailure = 162,
};

// "File not found", "Read beyond end of file", ... or "I/O error N".
std::string IoErrorText(int code);

// The code for a failed system call's errno.
int IoCodeFromErrno(int err);

// A file operation that failed. With the code alone, the message is the old
// code's text, "File not found", as the game always showed it.
class IoError : public Error {
 public:
  IoError(int code, std::string fileName);
  // For a cause the old codes cannot tell (a FIFO, a link loop ...): the
  // message names the file, "level01.lvl: it is a FIFO, not a file", and
  // cause() alone is the cause, for messages that name the file themselves.
  IoError(int code, std::string fileName, std::string cause);

 protected:
  // For the errors built on this one that word their message themselves.
  IoError(const std::string& message, int code, std::string fileName, std::string cause)
      : Error(message, code, std::move(fileName), std::move(cause)) {}
};

// The error for a failed system call on a file: the old code's text, or a
// cause of its own where that text would point the wrong way (a folder, a
// link that loops, a descriptor that is not open).
IoError ErrnoError(int err, const std::string& fileName);

}  // namespace platform

// Errors of file operations, carrying the old run-time library's error code,
// so that what the user reads is the same short text the game always showed.
#pragma once

#include <stdexcept>
#include <string>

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

class IoError : public std::runtime_error {
 public:
  IoError(int code, std::string fileName);
  // For a cause the old codes cannot tell (a FIFO, a link loop ...): the text
  // names the file, "level01.lvl: it is a FIFO, not a file", and reason()
  // alone is the cause, for messages that name the file themselves.
  IoError(int code, std::string fileName, std::string reason);
  int code() const noexcept { return code_; }
  const std::string& fileName() const noexcept { return fileName_; }
  const std::string& reason() const noexcept { return reason_; }

 private:
  int code_;
  std::string fileName_;
  std::string reason_;
};

// The error for a failed system call on a file: the old code's text, or a
// cause of its own where that text would point the wrong way (a folder, a
// link that loops, a descriptor that is not open).
IoError ErrnoError(int err, const std::string& fileName);

// The text an error report shows for any error, without the full stop it adds.
std::string UserMessage(const std::exception& error);

// The cause alone, for a message that names the file itself.
std::string CauseText(const std::exception& error);

}  // namespace platform

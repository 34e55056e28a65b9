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
  int code() const noexcept { return code_; }
  const std::string& fileName() const noexcept { return fileName_; }

 private:
  int code_;
  std::string fileName_;
};

// The text an error report shows for any error, without the full stop it adds.
std::string UserMessage(const std::exception& error);

}  // namespace platform

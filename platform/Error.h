// The one base of the program's own errors. Each carries the whole message a
// person reads (what()), the old run-time library's error code where there is
// one, the file it concerns where there is one, and the cause alone, for a
// message that names the file and what was being done itself.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

// The code of an error that has none of the old run-time library's codes.
inline constexpr int kNoIoCode = 0;

class Error : public std::runtime_error {
 public:
  // An error whose message is its whole cause.
  explicit Error(const std::string& message) : Error(message, kNoIoCode, {}, message) {}
  Error(const std::string& message, int code, std::string fileName, std::string cause);

  int code() const noexcept { return code_; }
  // Empty when the error concerns no one file.
  const std::string& fileName() const noexcept { return fileName_; }
  const std::string& cause() const noexcept { return cause_; }

 private:
  int code_;
  std::string fileName_;
  std::string cause_;
};

// The text an error report shows for any error, without the full stop it adds.
std::string UserMessage(const std::exception& error);

// The cause alone of any error: an Error's cause(), any other one's what().
std::string CauseText(const std::exception& error);

}  // namespace platform

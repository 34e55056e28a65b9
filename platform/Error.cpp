/*
 * Fills in the program's errors and turns a caught exception back into text, telling an Error from
 * a foreign exception by its dynamic type.
 */
#include "platform/Error.h"

#include <utility>

namespace platform {

Error::Error(const std::string& message, int code, std::string fileName, std::string cause)
    : std::runtime_error(message), code_(code), fileName_(std::move(fileName)), cause_(std::move(cause)) {}

std::string UserMessage(const std::exception& error) { return error.what(); }

std::string CauseText(const std::exception& error) {
  // The pointer form of the cast gives nullptr for a foreign exception instead of throwing.
  if (const auto* own = dynamic_cast<const Error*>(&error)) return own->cause();
  return error.what();
}

}  // namespace platform

/*
 * Joins the file name and the cause text of the error into one std::runtime_error.
 */
#include "frontend/logic/ReadError.h"

#include <stdexcept>

#include "platform/IoError.h"

namespace frontend {

void ThrowReadError(const std::string& fileName, const std::exception& error) {
  throw std::runtime_error("Can't read " + fileName + ": " + platform::CauseText(error));
}

}  // namespace frontend

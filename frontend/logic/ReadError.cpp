/*
 * Wraps an exception in a platform::Error that names the file, keeping the original's code if it
 * has one and kNoIoCode otherwise.
 */
#include "frontend/logic/ReadError.h"

#include "platform/Error.h"

namespace frontend {

void ThrowReadError(const std::string& fileName, const std::exception& error) {
  const auto* own = dynamic_cast<const platform::Error*>(&error);
  throw platform::Error("Can't read " + fileName + ": " + platform::CauseText(error),
                        own != nullptr ? own->code() : platform::kNoIoCode, fileName, platform::CauseText(error));
}

}  // namespace frontend

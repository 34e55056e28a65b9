/*
 * Lets code that takes an Environment read the real process's variables.
 */
#include "platform/Environment.h"

#include <cstdlib>

namespace platform {

Environment ProcessEnvironment() {
  return [](const char* name) { return static_cast<const char*>(std::getenv(name)); };
}

}  // namespace platform

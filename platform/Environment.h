// The process's environment as a seam: the programs read their own, tests
// hand in the variables they mean to try.
#pragma once

#include <functional>

namespace platform {

// An environment variable's value, nullptr when it is not set.
using Environment = std::function<const char*(const char*)>;

Environment ProcessEnvironment();

}  // namespace platform

// How a part of the front end hands an error it has decided to survive to
// the window's error report, so that the user still hears of it.
#pragma once

#include <exception>
#include <functional>

namespace frontend {

using ReportError = std::function<void(const std::exception&)>;

}  // namespace frontend

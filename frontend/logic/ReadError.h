// An input/output error while reading a set-up file that exists, told with
// the file's name so that the user knows which file to look at. Not a
// FatalSetUpError: the window reports it and opens on its title screen.
#pragma once

#include <exception>
#include <string>

namespace frontend {

[[noreturn]] void ThrowReadError(const std::string& fileName, const std::exception& error);

}  // namespace frontend

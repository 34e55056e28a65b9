// What the fuzz targets share: a scratch folder for inputs that must be files.
#pragma once

#include <string>

namespace fuzz {

// Writes the bytes to a file of that name in this process's scratch folder
// and returns its path.
std::string ScratchFile(const std::string& name, const std::string& bytes);

}  // namespace fuzz

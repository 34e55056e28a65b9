// What a folder holds, by names as the file system keeps them: bytes that
// need not be UTF-8, as names written on the old platform are not.
#pragma once

#include <string>
#include <vector>

#include "platform/SysCalls.h"

namespace platform {

// The names of the entries of `folder` ("" is the current one), "." and
// ".." left out, in the order the folder gives them; none when it cannot be
// read.
std::vector<std::string> FolderEntryNames(const std::string& folder, SysCalls& sys = RealSysCalls());

}  // namespace platform

// Names that come from data files. They are used as written, relative to the
// current directory; when that names nothing, a name written for the old
// platform still works: `\` separates directories and each part of the name
// matches without regard to case.
#pragma once

#include <string>

namespace platform {

// The name of an existing entry that `name` refers to, or `name` unchanged.
std::string ResolveFileName(const std::string& name);

// Whether a directory entry of that name exists, of any kind (directories,
// hidden and read-only entries count), after resolving it as above.
bool EntryExists(const std::string& name);

// Upper-cases a-z only, as the old platform did; every other byte is kept.
std::string UpperCase(std::string text);

}  // namespace platform

// Text files for the game's reader, which ends a line only at a CR: every
// line of the source, however it ended, is written with CR LF.
#pragma once

#include <string>
#include <string_view>

namespace contentgen {

// Throws ContentError for a line the game would cut (over 255 characters) or
// misread (a CR inside it, a Ctrl-Z that would end the file early).
std::string WithCrLf(std::string_view text, const std::string& fileName);

}  // namespace contentgen

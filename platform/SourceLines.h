// Lines of a text that people write and keep in version control (level and
// picture sources, set sources): LF or CR LF ends a line, and a final line
// end starts no line of its own. The game's own files follow the stricter
// old rules of TextFile.h instead.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

std::vector<std::string_view> SplitSourceLines(std::string_view text);

}  // namespace platform

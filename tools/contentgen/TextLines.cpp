/*
 * Gives every line a CR LF end, the last one included, and stops at the first line that breaks a
 * limit, naming its place.
 */
#include "tools/contentgen/TextLines.h"

#include "platform/SourceLines.h"
#include "tools/contentgen/Image.h"

namespace contentgen {

std::string WithCrLf(std::string_view text, const std::string& fileName) {
  std::string out;
  int number = 0;
  for (std::string_view line : platform::SplitSourceLines(text)) {
    const std::string where = fileName + ":" + std::to_string(++number);
    // Counts bytes without the line end, so exactly 255 passes.
    if (line.size() > 255) throw ContentError(where + ": longer than the 255 characters the game reads");
    if (line.find_first_of("\r\x1a") != std::string_view::npos)
      throw ContentError(where + ": a CR or Ctrl-Z inside the line would end it early");
    out.append(line).append("\r\n");
  }
  return out;
}

}  // namespace contentgen

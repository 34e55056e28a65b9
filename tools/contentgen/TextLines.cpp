#include "tools/contentgen/TextLines.h"

#include "tools/contentgen/Image.h"

namespace contentgen {

std::string WithCrLf(std::string_view text, const std::string& fileName) {
  std::string out;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string where = fileName + ":" + std::to_string(++number);
    if (line.size() > 255) throw ContentError(where + ": longer than the 255 characters the game reads");
    if (line.find_first_of("\r\x1a") != std::string_view::npos)
      throw ContentError(where + ": a CR or Ctrl-Z inside the line would end it early");
    out.append(line).append("\r\n");
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace contentgen

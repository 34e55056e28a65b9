/*
 * Runs a tool command against string streams in place of the real ones and splits text into lines.
 */
#include "tests/support/ToolRun.h"

#include <sstream>

namespace testing_support {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // "a\n\nb\n" gives "a", "" and "b": empty lines inside count, a final line end adds none, and
  // empty text gives no lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Outcome::lines() const { return Lines(out); }

Outcome RunTool(const std::vector<std::string>& args, const std::string& input, tool::CommandTable commands) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = tool::Dispatch(commands, args, {in, out, err});
  return {status, out.str(), err.str()};
}

}  // namespace testing_support

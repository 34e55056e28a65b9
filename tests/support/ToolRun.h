// A command line of woolbix-tool run in-process: its exit status and what it
// printed on each stream.
#pragma once

#include <string>
#include <vector>

#include "tools/woolbix-tool/Commands.h"

namespace testing_support {

struct Outcome {
  int status;
  std::string out;
  std::string err;
  std::vector<std::string> lines() const;  // of out
};

// `input` is the command's standard input.
Outcome RunTool(const std::vector<std::string>& args, const std::string& input = {},
                tool::CommandTable commands = tool::RulesCommands());

// The text's lines, without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace testing_support

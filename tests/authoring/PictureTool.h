// render and check-set run in-process, as the program runs them.
#pragma once

#include <string>
#include <vector>

#include "tests/support/ToolRun.h"
#include "tools/woolbix-tool/pictures/PictureCommands.h"

namespace authoring_test {

inline testing_support::Outcome RunTool(const std::vector<std::string>& args) {
  return testing_support::RunTool(args, {}, tool::PictureCommands());
}

}  // namespace authoring_test

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tools/woolbix-tool/ToolCommands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return tool::Dispatch(tool::ToolCommands(), args, {std::cin, std::cout, std::cerr});
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "error: " << e.what() << '\n';
    return 1;
  }
}

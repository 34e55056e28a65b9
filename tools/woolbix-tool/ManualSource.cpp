// Writes the tool's manual source: its template, with the commands of the
// table of commands where the template says ".commands".
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/woolbix-tool/CommandTable.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: woolbix-tool-manual-source TEMPLATE OUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "error: " << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::ostringstream text;
  for (std::string line; std::getline(in, line);) text << (line == ".commands" ? tool::ManualItems() : line + '\n');
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << text.str();
  out.close();
  if (!out) {
    std::cerr << "error: " << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}

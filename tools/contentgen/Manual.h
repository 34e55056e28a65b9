// A program's manual from one text source: its --help text (for a header the
// program includes) and its manual page (roff, for man). The source format is
// described in docs/content.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

struct ManualBlock {
  std::string term;  // an option, a command or a file; empty for a plain paragraph
  std::string text;
};

struct ManualPart {
  std::string title;
  bool inHelp = false;  // shown by --help as well as in the manual page
  std::vector<ManualBlock> blocks;
};

struct Manual {
  std::string name, section, summary;
  std::vector<std::string> usages;
  std::vector<ManualPart> parts;
};

// Throws ContentError naming the source and line of a fault.
Manual ParseManual(std::string_view text, const std::string& sourceName);

// What --help prints: usage, summary and the help parts, wrapped to 79 columns.
std::string HelpText(const Manual& manual);
// A C++ header with the help text and the version line.
std::string HelpHeader(const Manual& manual, const std::string& version, const std::string& sourceName);
// The manual page.
std::string ManualPage(const Manual& manual, const std::string& version, const std::string& sourceName);

}  // namespace contentgen

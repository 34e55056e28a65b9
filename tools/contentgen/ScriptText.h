// The text side of picture and tune sources: lines cut into words, quoted
// texts kept whole, comments dropped, "include" files spliced in.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

struct ScriptLine {
  std::string where;          // "file:line", for messages
  std::filesystem::path dir;  // the folder of the file the line is in
  std::vector<std::string> words;
};

// A line whose first word starts with '#', or a word that is a lone '#', begins
// a comment to the end of the line; "#a0b0c0" elsewhere is a colour.
std::vector<std::string> SplitWords(std::string_view line, const std::string& where);

// The lines of a file with every "include FILE" replaced by that file's lines;
// the included name is relative to the including file.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);

}  // namespace contentgen

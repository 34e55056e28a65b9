/*
 * Flattens a script and its includes into one list of word lines, in reading order. ReadScript
 * starts Read, which cuts each line with SplitWords and calls itself for an include, all levels
 * appending to the same list. Each entry keeps its own file and line number, so messages stay
 * right after splicing.
 */
#include "tools/contentgen/ScriptText.h"

#include <algorithm>

#include "tools/contentgen/Bytes.h"
#include "tools/contentgen/Image.h"

namespace contentgen {
namespace {

constexpr int kMaxIncludeDepth = 16;

void Read(const std::filesystem::path& file, int depth, std::vector<ScriptLine>& out) {
  // Also ends a file that includes itself, which would otherwise recurse without end.
  if (depth > kMaxIncludeDepth) throw ContentError(file.string() + ": includes nested too deeply");
  const std::string text = ReadText(file);
  std::size_t at = 0;
  int number = 0;
  // With <= the text after the last newline is handled too; if it is empty, it yields no words.
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string where = file.string() + ":" + std::to_string(++number);
    std::vector<std::string> words = SplitWords(line, where);
    if (!words.empty() && words[0] == "include") {
      if (words.size() != 2) throw ContentError(where + ": include takes one file name");
      Read(file.parent_path() / words[1], depth + 1, out);
    } else if (!words.empty()) {
      out.push_back({where, file.parent_path(), std::move(words)});
    }
    at = end + 1;
  }
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line, const std::string& where) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    // A quote opens a text only at the start of a word: ab"c d" splits into ab"c and d". Quoted
    // words skip the comment test below, so "#" in quotes stays a word.
    if (line[i] == '"') {
      std::string word;
      ++i;
      while (i < line.size() && line[i] != '"') {
        // A backslash keeps the next character as it is, so \" is a quote mark and \n is just n.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i++];
      }
      if (i >= line.size()) throw ContentError(where + ": a quoted text is not closed");
      ++i;
      words.push_back(std::move(word));
      continue;
    }
    const std::size_t end = std::min(line.find_first_of(" \t", i), line.size());
    std::string word(line.substr(i, end - i));
    if (word[0] == '#' && (words.empty() || word.size() == 1)) break;
    words.push_back(std::move(word));
    i = end;
  }
  return words;
}

std::vector<ScriptLine> ReadScript(const std::filesystem::path& file) {
  std::vector<ScriptLine> lines;
  Read(file, 0, lines);
  return lines;
}

}  // namespace contentgen

// The folder's level list as an author edits it: one entry a line, whatever
// the line ends, and for each the level the game makes of it, with that
// level's password, or why it makes none. Written back with CR LF, the line
// end the game reads.
#pragma once

#include <string>
#include <vector>

namespace editor {

struct ListEntry {
  std::string name;
  bool lfAlone = false;  // its line ends in LF alone, which the game reads as part of the line
};

// Every line, ended by CR LF, CR or LF alone, up to a Ctrl-Z.
std::vector<ListEntry> ReadListEntries(const std::string& bytes);

// The list as the game reads it, each entry on a line of its own ending in CR LF.
std::string ListBytes(const std::vector<ListEntry>& entries);

struct ListRow {
  std::string name{};
  int level = 0;  // the level the game numbers it, 0 for none
  std::string password{};
  std::string note{};  // why it is no level, or what else the author should know
  bool fault = false;  // the game skips it
};

// What the game makes of each entry, the names looked up in the current
// folder as the game looks them up.
std::vector<ListRow> DescribeList(const std::vector<ListEntry>& entries);

}  // namespace editor

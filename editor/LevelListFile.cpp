/*
 * Turns the bytes of a level list into entries, entries into rows that tell what the game makes of
 * them, and entries back into bytes. lfAlone carries a bad line end from the reading to
 * DescribeList; ListBytes ignores it and ends each entry in CR LF.
 */
#include "editor/LevelListFile.h"

#include "frontend/logic/LevelList.h"
#include "frontend/logic/TextTables.h"
#include "platform/FileNames.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

namespace editor {

std::vector<ListEntry> ReadListEntries(const std::string& bytes) {
  std::vector<ListEntry> entries;
  std::string line;
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != platform::kEndOfFileMark; ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    // CR LF is one line end, so its LF is stepped over below; else it would add an empty entry. A
    // CR LF B LF C gives A, then B with lfAlone set, then C from the text left after the loop.
    const bool crLf = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
    entries.push_back({line, c == '\n'});
    line.clear();
    if (crLf) ++i;
  }
  if (!line.empty()) entries.push_back({line, false});
  return entries;
}

std::string ListBytes(const std::vector<ListEntry>& entries) {
  std::string bytes;
  for (const ListEntry& e : entries) bytes += e.name + "\r\n";
  return bytes;
}

std::vector<ListRow> DescribeList(const std::vector<ListEntry>& entries) {
  frontend::TextTables tables;
  platform::ManualClock clock;
  platform::Generator random(clock);
  frontend::FillTextTables(tables, random);
  platform::FileLookup lookup;
  std::vector<ListRow> rows;
  int levels = 0;
  // Entries joined by LF alone make one line for the game, which names nothing.
  bool joined = false;
  for (const ListEntry& e : entries) {
    ListRow row{.name = e.name};
    // joined still tells of the entry before and is moved on only afterwards. With A ended by LF,
    // B and C by CR LF, A and B are faults and C takes the next level number.
    const bool partOfLonger = joined || e.lfAlone;
    joined = e.lfAlone;
    if (partOfLonger) {
      row.fault = true;
      row.note = e.lfAlone ? "its line ends in LF alone, so the game reads it together with the next"
                           : "the line before ends in LF alone, so the game reads this with it";
    } else if (e.name.empty()) {
      row.note = "an empty line, skipped";
    } else if (!lookup.Exists(e.name)) {
      row.fault = true;
      row.note = "no file of this name: skipped, and the levels after it move up";
    } else if (levels == frontend::kMaxLevels) {
      row.fault = true;
      row.note = "past the game's 100 levels: never played";
    } else {
      row.level = ++levels;
      row.password = tables.PasswordTable[row.level];
      if (row.level > 1 && row.password.empty()) row.note = "no password";
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace editor

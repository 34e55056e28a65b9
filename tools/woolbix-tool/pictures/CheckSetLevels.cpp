// The level list of a set and the levels it gives, read by the game's own
// reader and loaded as `check` loads them.
#include <optional>
#include <sstream>
#include <vector>

#include "frontend/logic/FatalSetUpError.h"
#include "frontend/logic/LevelList.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"
#include "tools/woolbix-tool/Commands.h"
#include "tools/woolbix-tool/pictures/CheckSet.h"

namespace tool {

namespace {

// The old game kept this much of a level's name; this one keeps it whole.
constexpr std::size_t kOldNameLimit = 30;
constexpr int kLevelsWithPasswords = 16;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Why each line of the list gets a level number or none, in the reader's
// own terms: the same line reader, the same test that the entry exists.
void TellListLines(const std::string& listFile, SetReport& report) {
  report.Section("level list " + Named(listFile));
  platform::TextReader file(platform::ResolveFileName(listFile));
  platform::FileLookup lookup;  // each folder read once for the whole list, as the game reads it
  int accepted = 0;
  for (int number = 1; !file.Eof() && accepted < frontend::kMaxLevels; ++number) {
    const std::string line = file.ReadLine();
    const std::string item = "line " + std::to_string(number) + ": " + Named(line, lookup);
    // A skipped line is a level lost, and every level after it a number down.
    if (line.empty()) {
      report.Tell(Finding{.item = item, .faults = {"an empty line: it is skipped, so the levels after it move up"}});
    } else if (!lookup.Exists(line)) {
      report.Tell(Finding{.item = item,
                          .faults = {"it names nothing that exists: it is skipped, so the levels after it move up"}});
    } else {
      Finding f{.item = item, .detail = "level " + std::to_string(++accepted)};
      if (line.size() > kOldNameLimit)
        f.warnings.push_back(std::to_string(line.size()) +
                             " characters: the old game cut a level's name to its first 30");
      report.Tell(f);
    }
  }
  if (!file.Eof())
    report.Tell(Finding{
        .item = "the rest of the list", .verdict = "never read", .warnings = {"a game has 100 levels at most"}});
  file.Close();
}

// The verdict of `check` on one level, under the level's number.
void TellLevel(int number, const std::string& fileName, platform::FileLookup& lookup, SetReport& report) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  // Checked under the name it is found by, so that the check needs no lookup of its own.
  ParsedArguments args;
  args.operands.push_back(lookup.Resolve(fileName));
  const int status = CheckCommand(args, {in, out, err});
  Finding f{.item = "level " + std::to_string(number) + ", " + Named(fileName, lookup)};
  if (status != 0) {
    std::string what = err.str();
    if (what.starts_with("error: ")) what.erase(0, 7);
    while (!what.empty() && what.back() == '\n') what.pop_back();
    f.faults.push_back(what);
  }
  report.Tell(f);
  const std::vector<std::string> lines = Lines(out.str());
  for (std::size_t i = 1; i < lines.size(); ++i) report.Detail(lines[i]);  // line 0 is check's "ok"
}

void TellPasswords(int levelCount, SetReport& report) {
  if (levelCount <= kLevelsWithPasswords) return;
  const std::string last = std::to_string(levelCount);
  report.Note("passwords", "levels " + std::to_string(kLevelsWithPasswords + 1) + " to " + last +
                               " have none: they are reached only by playing on, and an empty password box "
                               "starts level " +
                               last);
}

// The game's reading of the list; what stops the game, if anything does.
std::optional<std::string> ReadList(const std::string& listFile, frontend::GameLevels& levels) {
  try {
    frontend::ReadLevelList(levels, listFile);
    return std::nullopt;
  } catch (const frontend::NotTextError& e) {
    return NotTextFault(e);
  } catch (const frontend::FatalSetUpError& e) {
    return std::string("not found: the game stops with \"") + e.what() + "\"";
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace

bool CheckLevelListFile(const std::string& listFile, SetReport& report) {
  frontend::GameLevels levels;
  Finding f{.item = "line 2, level list: " + Named(listFile)};
  if (const std::optional<std::string> fault = ReadList(listFile, levels)) f.faults.push_back(*fault);
  report.Tell(f);
  return f.faults.empty();
}

void CheckLevels(const std::string& listFile, SetReport& report) {
  frontend::GameLevels levels;
  if (ReadList(listFile, levels)) return;
  TellListLines(listFile, report);
  if (levels.LevelCount == 0) {
    report.Tell(Finding{.item = "levels",
                        .faults = {"none: no line of the list names a file that exists, so there is nothing to play"}});
    return;
  }
  report.Section("levels");
  platform::FileLookup lookup;
  for (int k = 1; k <= levels.LevelCount; ++k) TellLevel(k, levels.LevelList[k], lookup, report);
  TellPasswords(levels.LevelCount, report);
}

}  // namespace tool

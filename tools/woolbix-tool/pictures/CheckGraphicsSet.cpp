// Tells an author of a graphics set everything that would go wrong when the
// game starts on it, in the order the game's start-up meets it: the set's
// lines, its pictures and sounds, the level list and each level.
#include <optional>
#include <string>

#include "frontend/logic/FatalSetUpError.h"
#include "frontend/logic/GraphicsSetLines.h"
#include "platform/ByteFile.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"
#include "tools/woolbix-tool/pictures/CheckSet.h"

namespace tool {

namespace {

// The lines as the game's line reader counts them.
int CountLines(const std::string& bytes) {
  platform::TextLines lines(bytes);
  int count = 0;
  for (; !lines.Eof(); ++count) lines.ReadLine();
  return count;
}

std::string LineCount(int count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

// The commonest slip of all: a set written with the line ends of today.
bool EndsLinesInLfAlone(const std::string& bytes) {
  return bytes.find('\n') != std::string::npos && bytes.find('\r') == std::string::npos;
}

std::string WhyRefused(const std::string& setFile, const std::optional<std::string>& bytes) {
  if (!platform::EntryExists(setFile)) return "not found";
  if (!bytes) return "cannot be read";
  std::string why = LineCount(CountLines(*bytes)) + ", and the game needs at least " +
                    std::to_string(frontend::kGraphicsSetLinesNeeded);
  if (EndsLinesInLfAlone(*bytes))
    why += " (its lines end in LF alone; the game ends a line only at CR, so write CR LF)";
  return why;
}

std::optional<std::string> ReadBytes(const std::string& setFile) {
  try {
    if (platform::EntryExists(setFile)) return platform::ReadWholeFile(platform::ResolveFileName(setFile));
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// The set's lines through the game's own reader, or nothing when the game
// would stop at them.
std::optional<frontend::GraphicsSetLines> ReadSet(const std::string& setFile, SetReport& report) {
  const std::optional<std::string> bytes = ReadBytes(setFile);
  const int count = bytes ? CountLines(*bytes) : 0;
  report.Section("graphics set " + Named(setFile) + (bytes ? ": " + LineCount(count) : ""));
  Finding f{.item = "the file"};
  try {
    frontend::GraphicsSetLines lines = frontend::ReadGraphicsSetLines(setFile);
    if (count > frontend::kGraphicsSetLinesRead)
      report.Note("lines " + std::to_string(frontend::kGraphicsSetLinesRead + 1) + " to " + std::to_string(count),
                  "never read");
    return lines;
  } catch (const frontend::NotTextError& e) {
    f.faults.push_back(NotTextFault(e));
  } catch (const frontend::FatalSetUpError& e) {
    f.faults.push_back(WhyRefused(setFile, bytes) + ": the game stops with \"" + e.what() + "\"");
  } catch (const std::exception& e) {
    f.faults.push_back(e.what());
  }
  report.Tell(f);
  return std::nullopt;
}

void TellDescription(const std::string& setFile, SetReport& report) {
  try {
    report.Note("line 1, description", Quoted(platform::ReadFirstLine(platform::ResolveFileName(setFile))));
  } catch (const std::exception& e) {
    report.Tell(Finding{.item = "line 1, description", .faults = {e.what()}});
  }
}

void TellNoun(int line, const std::string& what, const std::optional<std::string>& noun, SetReport& report) {
  report.Note("line " + std::to_string(line) + ", " + what,
              noun ? Quoted(*noun) : std::string("none, so its labels start with the number's \": \""));
}

}  // namespace

void CheckGraphicsSet(const std::string& setFile, SetReport& report) {
  const std::optional<frontend::GraphicsSetLines> lines = ReadSet(setFile, report);
  if (!lines) return;
  TellDescription(setFile, report);
  const bool listFound = CheckLevelListFile(lines->LevelListFileName, report);
  CheckTilePictures(lines->TileFileNames, report);
  CheckSounds(lines->SoundFileNames, report);
  TellNoun(18, "sheep noun", lines->SheepNoun, report);
  TellNoun(19, "snail noun", lines->SnailNoun, report);
  CheckFinalPicture(lines->FinalPictureFileName, report);
  if (listFound) CheckLevels(lines->LevelListFileName, report);
}

}  // namespace tool

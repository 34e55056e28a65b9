/*
 * Makes, reads and writes levels, held in memory as the level file's own bytes whichever form they
 * came in. ReadLevel settles the form by the name or by how the bytes begin, and parses a text
 * into those bytes; LevelBytesAs turns them back into the form asked for, and WriteLevel saves the
 * result.
 */
#include "editor/LevelDocument.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/ByteFile.h"
#include "platform/SafeWrite.h"
#include "platform/SourceLines.h"
#include "tools/woolbix-tool/LevelText.h"

namespace editor {

namespace {

bool LooksLikeText(std::string_view bytes) { return bytes.starts_with(';') || bytes.starts_with("needed "); }

std::vector<std::string> CommentLines(std::string_view text) {
  std::vector<std::string> comments;
  for (const std::string_view line : platform::SplitSourceLines(text)) {
    // Only the block of comments at the top is taken: the first other line, even an empty one,
    // ends it.
    if (!line.starts_with(';')) break;
    comments.emplace_back(line);
  }
  return comments;
}

}  // namespace

LevelDocument BlankLevel() {
  LevelDocument level;
  for (int i = 0; i < kSide; ++i) {
    SetCell(level, i, 0, rules::Wall);
    SetCell(level, i, kSide - 1, rules::Wall);
    SetCell(level, 0, i, rules::Wall);
    SetCell(level, kSide - 1, i, rules::Wall);
  }
  SetCell(level, kSide / 2, kSide / 2, rules::Player);
  return level;
}

LevelForm FormForName(const std::string& fileName) {
  std::string lower = fileName;
  // The unsigned char keeps bytes above 127 from reaching tolower as negative values, for which it
  // is not defined.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.ends_with(".txt") ? LevelForm::kLevelText : LevelForm::kLevelFile;
}

OpenedLevel ReadLevel(const std::string& fileName) {
  const std::string bytes = platform::ReadWholeFile(fileName);
  OpenedLevel opened;
  if (FormForName(fileName) == LevelForm::kLevelText || LooksLikeText(bytes)) {
    opened.form = LevelForm::kLevelText;
    opened.level.bytes = tool::ParseLevelText(bytes, fileName);
    opened.level.comments = CommentLines(bytes);
    return opened;
  }
  // Checked as the decompiler checks it: short files and bytes that are no cell code are refused.
  tool::WriteLevelText(bytes, fileName);
  // The last cell, (50, 50), lies at offset 1 + 51 * 50 + 50 = 2601, so 2602 bytes hold the count
  // and the whole grid.
  opened.level.bytes = bytes.substr(0, static_cast<std::size_t>(rules::kLevelFileSize));
  return opened;
}

std::string LevelBytesAs(const LevelDocument& level, LevelForm form) {
  if (form == LevelForm::kLevelFile) return level.bytes;
  std::string text;
  for (const std::string& comment : level.comments) text += comment + '\n';
  return text + tool::WriteLevelText(level.bytes, {});
}

void WriteLevel(const LevelDocument& level, LevelForm form, const std::string& fileName) {
  platform::WriteFileSafely(fileName, LevelBytesAs(level, form));
}

}  // namespace editor

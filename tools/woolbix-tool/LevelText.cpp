/*
 * Turns level text into the bytes of a level file and back. Going to bytes, Parser skips leading
 * comment lines, reads the header, then the rows, and last hands the bytes to the game's loader;
 * the first fault found throws with its place. Going to text, WriteLevelText has the loader take
 * the bytes before it prints them. Both directions place cells through Offset and share the legend
 * kCellCharacters.
 */
#include "tools/woolbix-tool/LevelText.h"

#include <charconv>
#include <span>
#include <vector>

#include "platform/SourceLines.h"
#include "rules/GameState.h"
#include "rules/HeadlessGame.h"

namespace tool {

namespace {

constexpr int kSide = rules::Grid::kLevelSize;
constexpr std::string_view kHeaderWord = "needed ";

// Byte 0 is the sheep needed and the cells follow column by column, while the text goes row by
// row. The cell at x 2, y 3 is byte 1 + 51 * 2 + 3 = 106.
std::size_t Offset(int x, int y) { return static_cast<std::size_t>(1 + kSide * x + y); }

// A space, a control character or a byte from 0x7F up is told by its number, as it would not show
// between quotes.
std::string Shown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x21 && byte < 0x7F) return std::string("'") + c + "'";
  return "byte " + std::to_string(byte);
}

// Keeps a reference to the caller's file name, which must outlive the parser.
class Parser {
 public:
  Parser(std::string_view text, const std::string& fileName)
      : lines_(platform::SplitSourceLines(text)), fileName_(fileName), bytes_(rules::kLevelFileSize, '\0') {}

  std::string Parse() {
    std::size_t at = 0;
    while (at < lines_.size() && lines_[at].starts_with(';')) ++at;
    headerLine_ = static_cast<int>(at) + 1;
    bytes_[0] = static_cast<char>(Header(at));
    for (int y = 0; y < kSide; ++y) Row(y);
    const std::size_t rowsEnd = at + 1 + kSide;
    if (lines_.size() > rowsEnd)
      Fail(static_cast<int>(rowsEnd) + 1, 1, "more than 51 rows: a level has rows 0 to 50 and nothing after them");
    CheckWithTheLoader();
    return bytes_;
  }

 private:
  [[noreturn]] void Fail(int line, int column, const std::string& message) const {
    throw LevelTextError(fileName_, line, column, message);
  }

  int RowLine(int y) const { return headerLine_ + 1 + y; }

  std::uint8_t Header(std::size_t at) const {
    const std::string expected = "expected the header \"needed N\", N the sheep needed (0 to 255)";
    if (at == lines_.size()) Fail(headerLine_, 1, expected + ", but the text ends here");
    const std::string_view line = lines_[at];
    if (!line.starts_with(kHeaderWord)) Fail(headerLine_, 1, expected);
    const std::string_view number = line.substr(kHeaderWord.size());
    const int column = static_cast<int>(kHeaderWord.size()) + 1;
    unsigned value = 0;
    // For an unsigned value from_chars takes no sign or leading space, and it stops at the first
    // character that is no digit: "needed 12x" fails at column 8 + 2 = 10. A number too big for
    // unsigned is still consumed whole, so it gets past the check of what follows and fails the
    // range check.
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || ec == std::errc::invalid_argument)
      Fail(headerLine_, column, "the sheep needed must be a number from 0 to 255");
    if (end != number.data() + number.size())
      Fail(headerLine_, column + static_cast<int>(end - number.data()), "nothing may follow the sheep needed");
    if (ec == std::errc::result_out_of_range || value > 255)
      Fail(headerLine_, column, "the sheep needed must be 0 to 255, not " + std::string(number));
    return static_cast<std::uint8_t>(value);
  }

  void Row(int y) {
    const auto index = static_cast<std::size_t>(RowLine(y) - 1);
    if (index >= lines_.size())
      Fail(RowLine(y), 1, "the text ends before row " + std::to_string(y) + ": a level has 51 rows (0 to 50)");
    const std::string_view line = lines_[index];
    // Characters are judged before the length, so an unknown one is told first. After that a row
    // of 48 cells fails at column 49, the first one absent, and a row of 53 at column 52, the
    // first one too many.
    const std::size_t cells = std::min<std::size_t>(line.size(), kSide);
    for (std::size_t x = 0; x < cells; ++x) {
      const auto code = CellCodeOf(line[x]);
      if (!code)
        Fail(RowLine(y), static_cast<int>(x) + 1,
             "unknown cell character " + Shown(line[x]) + " (the legend: " + std::string(kCellCharacters) + ")");
      bytes_[Offset(static_cast<int>(x), y)] = static_cast<char>(*code);
    }
    if (line.size() != kSide)
      Fail(RowLine(y), static_cast<int>(cells) + 1,
           "row " + std::to_string(y) + " has " + std::to_string(line.size()) + " cells; a row has 51");
  }

  // What the text's form cannot refuse, the game's own loader does: its
  // error names the cell, which is a line and a column here.
  void CheckWithTheLoader() const {
    try {
      rules::HeadlessGame game;
      game.Start(std::span(reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()));
    } catch (const rules::LevelFileError& e) {
      Fail(RowLine(e.y()), e.x() + 1, e.what());
    }
  }

  std::vector<std::string_view> lines_;
  const std::string& fileName_;
  std::string bytes_;
  int headerLine_ = 1;
};

}  // namespace

std::optional<std::uint8_t> CellCodeOf(char c) {
  const std::size_t code = kCellCharacters.find(c);
  if (code == std::string_view::npos || c == '\0') return std::nullopt;
  return static_cast<std::uint8_t>(code);
}

LevelTextError::LevelTextError(const std::string& fileName, int line, int column, const std::string& cause)
    : platform::Error(fileName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + cause,
                      platform::kNoIoCode, fileName, cause),
      line_(line),
      column_(column) {}

std::string ParseLevelText(std::string_view text, const std::string& fileName) {
  return Parser(text, fileName).Parse();
}

std::string WriteLevelText(std::string_view bytes, const std::string& fileName) {
  if (bytes.size() < static_cast<std::size_t>(rules::kLevelFileSize))
    throw rules::ShortLevelError(fileName, bytes.size());
  const std::span level(reinterpret_cast<const std::uint8_t*>(bytes.data()), rules::kLevelFileSize);
  rules::HeadlessGame game;
  game.Start(level, fileName);
  std::string text = "needed " + std::to_string(level[0]) + "\n";
  for (int y = 0; y < kSide; ++y) {
    // The lookup has no bounds check, so a code must lie within the legend, 0 to 10. Start must
    // come first, so that what the loader refuses never gets here.
    for (int x = 0; x < kSide; ++x) text += kCellCharacters[level[Offset(x, y)]];
    text += '\n';
  }
  return text;
}

}  // namespace tool

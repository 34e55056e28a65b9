// The level text: every way a text can be wrong is named by line and column,
// and text and file turn into each other without loss.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/GameState.h"
#include "tests/support/LevelBuilder.h"
#include "tools/woolbix-tool/LevelText.h"

namespace {

// The round brackets matter: with braces, 51 would be taken as a character and the string would
// hold two characters instead of 51.
const std::string kRow(51, '.');

// A header and 51 rows of empty ground, each row changeable before joining.
struct Text {
  // The header is lines[0] and row y is lines[1 + y]. In the messages, which count from 1, row y
  // is therefore line y + 2.
  std::vector<std::string> lines;
  Text() {
    lines.push_back("needed 3");
    for (int y = 0; y < 51; ++y) lines.push_back(kRow);
    // The player stands at (7, 5), so a plain Text is a valid level; tests without a player must
    // clear this cell.
    lines[1 + 5][7] = '@';
  }
  // Takes a row of any length, which is how rows that are too short or too long are made.
  Text& Row(int y, std::string row) {
    lines[static_cast<std::size_t>(1 + y)] = std::move(row);
    return *this;
  }
  // x is the character within the line and y the row, both from 0 and neither checked. Lines
  // inserted before the header shift the rows, so cells must be set before that. Returning the
  // object lets a temporary be changed and joined in one expression.
  Text& Cell(int x, int y, char c) {
    lines[static_cast<std::size_t>(1 + y)][static_cast<std::size_t>(x)] = c;
    return *this;
  }
  // Every line gets the ending, the last one too; a text without a final line end has to be
  // trimmed by the caller.
  std::string Join(const std::string& end = "\n") const {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
  }
};

// Sheep (or snails) on whole columns, so the 256th falls where the game counts it.
std::string Crowded(char creature) {
  Text t;
  for (int x = 10; x < 16; ++x)
    for (int y = 0; y < 51; ++y) t.Cell(x, y, creature);
  return t.Join();  // 6 x 51 = 306 of them; the 256th is the 1st of column 15
}

// Line and column count from 1. The message is the bare cause, without the file name and position
// that what() puts before it.
struct BadText {
  const char* name;
  std::string text;
  int line;
  int column;
  std::string message;
};

TEST(LevelTextTest, FaultsNameLineAndColumn) {
  const std::string header = "expected the header \"needed N\", N the sheep needed (0 to 255)";
  // A row of the wrong length is reported where it goes wrong: at column 51, the first missing
  // cell, for 50 cells, and at column 52, the first surplus one, for 52.
  Text shortRow;
  shortRow.Row(0, std::string(50, '.'));
  Text longRow;
  longRow.Row(50, std::string(52, '.'));
  Text fewRows;
  fewRows.lines.pop_back();
  Text manyRows;
  manyRows.lines.push_back(kRow);
  Text commentedBadHeader;
  commentedBadHeader.lines.insert(commentedBadHeader.lines.begin(), {"; a farm", ";"});
  commentedBadHeader.lines[2] = "Needed 3";
  Text noPlayer;
  noPlayer.Cell(7, 5, '.').Cell(0, 1, 'S');

  // Positions follow from the text: "needed " has 7 characters, so a bad number is at column 8 and
  // a space after a single digit at column 9. The substr(9) drops the good header with its
  // newline, so that only the wrong word is at fault.
  const std::vector<BadText> cases = {
      {"empty text", "", 1, 1, header + ", but the text ends here"},
      {"comments only", "; nothing\n", 2, 1, header + ", but the text ends here"},
      {"wrong word", "need 3\n" + Text().Join().substr(9), 1, 1, header},
      {"comment lines counted", commentedBadHeader.Join(), 3, 1, header},
      {"no number", "needed x\n", 1, 8, "the sheep needed must be a number from 0 to 255"},
      {"negative", "needed -1\n", 1, 8, "the sheep needed must be a number from 0 to 255"},
      {"too many needed", "needed 256\n", 1, 8, "the sheep needed must be 0 to 255, not 256"},
      {"huge number", "needed 99999999999\n", 1, 8, "the sheep needed must be 0 to 255, not 99999999999"},
      {"trailing space", "needed 3 \n", 1, 9, "nothing may follow the sheep needed"},
      {"unknown character", Text().Cell(7, 4, 'x').Join(), 6, 8,
       "unknown cell character 'x' (the legend: .#DkBGsSF@*)"},
      {"tab", Text().Cell(0, 50, '\t').Join(), 52, 1, "unknown cell character byte 9 (the legend: .#DkBGsSF@*)"},
      {"short row", shortRow.Join(), 2, 51, "row 0 has 50 cells; a row has 51"},
      {"long row", longRow.Join(), 52, 52, "row 50 has 52 cells; a row has 51"},
      {"too few rows", fewRows.Join(), 52, 1, "the text ends before row 50: a level has 51 rows (0 to 50)"},
      {"too many rows", manyRows.Join(), 53, 1, "more than 51 rows: a level has rows 0 to 50 and nothing after them"},
      {"blank line after the rows", Text().Join() + "\n", 53, 1,
       "more than 51 rows: a level has rows 0 to 50 and nothing after them"},
      {"256 sheep", Crowded('s'), 2, 16, "more than 255 sheep (the 256th at (15, 0))"},
      {"256 snails", Crowded('S'), 2, 16, "more than 255 snails (the 256th at (15, 0))"},
      {"creature on the start of an absent player", noPlayer.Join(), 3, 1,
       "no player cell, and the player's start (0, 1) holds a snail"},
  };
  for (const BadText& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      tool::ParseLevelText(c.text, "farm.txt");
      // Reached only when the faulty text was accepted. It records the failure without leaving the
      // test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const tool::LevelTextError& e) {
      EXPECT_EQ(e.line(), c.line);
      EXPECT_EQ(e.column(), c.column);
      EXPECT_EQ(e.cause(), c.message);
      EXPECT_EQ(std::string(e.what()),
                "farm.txt:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": " + c.message);
    }
  }
}

TEST(LevelTextTest, EdgesOfWhatIsAccepted) {
  Text t;
  t.lines.insert(t.lines.begin(), "; a comment before the header");
  // The comment now stands at lines[0], so the header is at index 1.
  t.lines[1] = "needed 255";
  const std::string lf = tool::ParseLevelText(t.Join(), "t");
  EXPECT_EQ(lf.size(), 2602u);
  // Where char is signed, the byte would read as -1 and never equal 255 without the cast.
  EXPECT_EQ(static_cast<unsigned char>(lf[0]), 255);
  EXPECT_EQ(tool::ParseLevelText(t.Join("\r\n"), "t"), lf);  // CR LF line ends
  std::string noFinalEnd = t.Join();
  noFinalEnd.pop_back();
  EXPECT_EQ(tool::ParseLevelText(noFinalEnd, "t"), lf);

  // 255 sheep fit, and so does a level with no player whose start is free.
  Text full;
  // With the player gone, the start (0, 1) must be free, and it is: the sheep fill columns 10 to
  // 14 only, 5 * 51 = 255, exactly the limit.
  full.Cell(7, 5, '.');
  for (int x = 10; x < 15; ++x)
    for (int y = 0; y < 51; ++y) full.Cell(x, y, 's');
  EXPECT_NO_THROW(tool::ParseLevelText(full.Join(), "t"));
}

TEST(LevelTextTest, ColumnMajorRoundTripOfEveryCode) {
  testing_support::LevelBuilder level(200);
  // Puts each code from 0 to 10 along row 0 and again up column 50, from (50, 50) to (50, 40), so
  // that all of them occur in both directions.
  for (std::uint8_t code = 0; code <= rules::kHighestCellCode; ++code)
    level.Set(code, 0, code).Set(50, 50 - code, code);
  // These cells are off the diagonal and their mirror cells hold something else, so a mix-up of x
  // and y cannot go unseen.
  level.Set(3, 7, rules::Wall).Set(50, 0, rules::Sheep).Set(0, 50, rules::Snail);
  const std::string text = tool::WriteLevelText(level.bytes(), "t.lvl");

  // Splits the text at its newlines and relies on the last line having one: otherwise find would
  // give npos, end + 1 would wrap to 0 and the loop would start over.
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> v;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      v.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return v;
  }();
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "needed 200");
  EXPECT_EQ(lines[1].substr(0, 11), ".#DkBGsSF@*");  // row 0 runs along x
  EXPECT_EQ(lines[8][3], '#');                       // (3, 7): line 8, character 4
  EXPECT_EQ(lines[1][50], 's');
  EXPECT_EQ(lines[51][0], 'S');
  EXPECT_EQ(tool::ParseLevelText(text, "t.txt"), level.bytes());
}

TEST(LevelTextTest, WriterRefusesWhatNoTextCanHold) {
  testing_support::LevelBuilder level(1);
  std::string bad = level.bytes();
  // Cell (4, 9), byte 1 + 204 + 9 = 214, gets a code one above the highest, for which the legend
  // has no character.
  bad[1 + 51 * 4 + 9] = 11;
  try {
    tool::WriteLevelText(bad, "odd.lvl");
    ADD_FAILURE() << "accepted code 11";
  } catch (const rules::LevelFileError& e) {
    EXPECT_EQ(e.x(), 4);
    EXPECT_EQ(e.y(), 9);
    EXPECT_STREQ(e.what(), "Level file odd.lvl: cell (4, 9) holds 11, which is no cell code (0 to 10)");
  }
  try {
    // One byte less than the full 2602, so the last cell, (50, 50), is the only one missing and
    // the one the error must name.
    tool::WriteLevelText(level.bytes().substr(0, 2601), "short.lvl");
    ADD_FAILURE() << "accepted a short file";
  } catch (const rules::LevelFileError& e) {
    EXPECT_EQ(e.x(), 50);
    EXPECT_EQ(e.y(), 50);
  }
  EXPECT_THROW(tool::WriteLevelText("", "empty.lvl"), rules::LevelFileError);
}

}  // namespace

/*
 * Reads a pixel font from text and turns strings into rectangles to fill. ParseFont works line by
 * line and throws ContentError at the first bad one. TextWidth and TextPieces advance by the same
 * rule, the character's width plus the spacing, so a caller can measure a string first and then
 * choose the origin for its pieces. They differ on a character the font lacks: measuring counts it
 * as zero wide, while drawing throws.
 */
#include "tools/contentgen/Font.h"

#include <charconv>

#include "platform/SourceLines.h"
#include "tools/contentgen/Image.h"

namespace contentgen {
namespace {

// The whole word has to be used up, so "12px" fails on the end check, while an empty word or an
// overflow fails on the error code. Zero passes here.
int Value(std::string_view word, const std::string& where) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0)
    throw ContentError(where + ": expected a number, not \"" + std::string(word) + "\"");
  return value;
}

}  // namespace

Font ParseFont(std::string_view text, const std::string& fileName) {
  Font font;
  // Points into the map, whose entries stay where they are when later glyphs are added.
  Glyph* current = nullptr;
  int number = 0;
  for (std::string_view line : platform::SplitSourceLines(text)) {
    const std::string where = fileName + ":" + std::to_string(++number);
    if (line.empty() || line == "#" || line.starts_with("# ")) continue;
    const std::size_t space = line.find(' ');
    const std::string_view head = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    if (head == "height")
      font.height = Value(rest, where);
    else if (head == "spacing")
      font.spacing = Value(rest, where);
    else if (head == "space")
      font.spaceWidth = Value(rest, where);
    else if (head == "glyph") {
      if (rest.size() != 1) throw ContentError(where + ": a glyph is named by one character");
      current = &font.glyphs[rest[0]];
      *current = Glyph{};
    } else if (line.find_first_not_of("X.") == std::string_view::npos) {
      if (current == nullptr) throw ContentError(where + ": glyph rows before any glyph line");
      // The height starts at zero, so this check also forces the height line to come before the
      // first row.
      if (static_cast<int>(current->rows.size()) >= font.height)
        throw ContentError(where + ": more rows than the font's height of " + std::to_string(font.height));
      current->rows.emplace_back(line);
      current->width = std::max(current->width, static_cast<int>(line.size()));
    } else {
      throw ContentError(where + ": not a font line: \"" + std::string(line) + "\"");
    }
  }
  if (font.height <= 0) throw ContentError(fileName + ": the font has no height");
  return font;
}

int TextWidth(const Font& font, std::string_view text) {
  int width = 0;
  for (char c : text) {
    const auto glyph = font.glyphs.find(c);
    width += (c == ' ' ? font.spaceWidth : glyph == font.glyphs.end() ? 0 : glyph->second.width) + font.spacing;
  }
  // The last character's spacing is taken off again. With spacing 1, an "I" one wide and a space
  // three wide, "I I" gives 2 + 4 + 2 - 1 = 7.
  return text.empty() ? 0 : width - font.spacing;
}

std::vector<Piece> TextPieces(const Font& font, std::string_view text, Point origin, double size) {
  std::vector<Piece> pieces;
  double x = origin.x;
  for (char c : text) {
    if (c == ' ') {
      x += (font.spaceWidth + font.spacing) * size;
      continue;
    }
    const auto glyph = font.glyphs.find(c);
    if (glyph == font.glyphs.end()) throw ContentError(std::string("the font has no character '") + c + "'");
    for (std::size_t row = 0; row < glyph->second.rows.size(); ++row) {
      const std::string& bits = glyph->second.rows[row];
      for (std::size_t column = 0; column < bits.size(); ++column) {
        if (bits[column] != 'X') continue;
        std::size_t run = column;
        while (run < bits.size() && bits[run] == 'X') ++run;  // one piece a run keeps the count low
        pieces.push_back(RectPiece(x + column * size, origin.y + row * size, (run - column) * size, size));
        // The run stopped at a blank or at the end, so the loop's own step loses no ink: "XX.X"
        // gives a piece two wide at column 0 and another at column 3.
        column = run;
      }
    }
    x += (glyph->second.width + font.spacing) * size;
  }
  return pieces;
}

}  // namespace contentgen

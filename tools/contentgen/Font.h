// The pixel font that every word in the pictures is written with, read from
// a text file of glyphs drawn in X and dots.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/contentgen/Shapes.h"

namespace contentgen {

struct Glyph {
  int width = 0;
  std::vector<std::string> rows;  // from the top; 'X' is ink
};

struct Font {
  int height = 0;      // rows of a character cell, descender included
  int spacing = 1;     // blank columns after each character
  int spaceWidth = 3;  // the width of a space
  std::map<char, Glyph> glyphs;
};

// Lines: "height N", "spacing N", "space N", then "glyph C" followed by its
// rows. A line starting with "# " is a comment.
Font ParseFont(std::string_view text, const std::string& fileName);

// In font pixels, without the spacing after the last character.
int TextWidth(const Font& font, std::string_view text);
// One square a pixel of ink; origin is the top-left corner of the first cell
// and size the length of a font pixel. An unknown character throws.
std::vector<Piece> TextPieces(const Font& font, std::string_view text, Point origin, double size);

}  // namespace contentgen

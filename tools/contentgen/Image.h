// Pictures in memory: full colour, and the palette form that the 4- and
// 8-bit bitmap files and the icons are written from.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Error.h"

namespace contentgen {

// Anything wrong with a source or a file read back: the message names the
// file and, for a source, the line.
class ContentError : public platform::Error {
 public:
  using platform::Error::Error;
};

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  auto operator<=>(const Rgb&) const = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // rows from the top, each from the left

  Image() = default;
  Image(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
  Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Image&) const = default;
};

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indices;  // same order as Image::pixels
};

}  // namespace contentgen

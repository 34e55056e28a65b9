// Windows bitmap files as the old platform reads them: the 14-byte file
// header, the 40-byte info header, a palette for 4 and 8 bits a pixel, rows
// from the bottom up, each padded to four bytes, no compression.
#pragma once

#include <span>

#include "tools/contentgen/Bytes.h"
#include "tools/contentgen/Image.h"

namespace contentgen {

inline constexpr std::uint32_t kInfoHeaderSize = 40;

// bitsPerPixel is 4, 8 or 24; a picture with too many colours for 4 or 8 bits
// is reduced first (Quantise).
Bytes EncodeBmp(const Image& image, int bitsPerPixel);
Bytes EncodeBmp(const IndexedImage& image, int bitsPerPixel);

struct BmpFile {
  int bitsPerPixel = 0;
  std::uint32_t headerSize = 0;
  std::size_t paletteSize = 0;
  Image image;
};

// Reads the uncompressed 4-, 8- and 24-bit files with a 40-byte (or longer)
// info header, bottom-up or top-down; anything else throws ContentError.
BmpFile DecodeBmp(std::span<const std::uint8_t> bytes);

}  // namespace contentgen

// PNG files for the program icons and for looking at pictures: stored
// (uncompressed) deflate blocks, so no compression library is needed.
#pragma once

#include <span>

#include "tools/contentgen/Bytes.h"
#include "tools/contentgen/Image.h"

namespace contentgen {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

// 8-bit RGB.
Bytes EncodePng(const Image& image);
// A palette picture, 4 bits a pixel when the palette has 16 colours or fewer.
Bytes EncodePng(const IndexedImage& image);

}  // namespace contentgen

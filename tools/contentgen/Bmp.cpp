/*
 * Turns pictures into the bytes of uncompressed Windows bitmaps and reads such bytes back into
 * pictures. A full-colour picture wanted at 4 or 8 bits is first reduced to a palette and handed
 * to the encoder for indexed pictures; at 24 bits its colours are written directly. Both encoders
 * write the headers first, with all sizes worked out in advance, and then append exactly the
 * palette and rows announced there. The decoder uses the same row length calculation, so both
 * directions agree on the padding. Input that is refused ends in a ContentError.
 */
#include "tools/contentgen/Bmp.h"

#include <cstdlib>
#include <string>

#include "tools/contentgen/Palette.h"

namespace contentgen {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
// 72 / 0.0254 = 2834.6, rounded up.
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots an inch

// Rounds the bits of a row up to whole 32-bit words and gives the result in bytes. Three pixels of
// 24 bits are 72 bits: (72 + 31) / 32 = 3 words, so 12 bytes for 9 bytes of colour.
std::uint32_t RowBytes(int width, int bitsPerPixel) {
  return ((static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

// Expects an empty out, and the caller must then add 4 bytes for each palette entry and height
// rows of RowBytes, or the sizes written here are wrong. For 16 by 16 pixels at 4 bits with 16
// entries the pixels start at 14 + 40 + 64 = 118, take 8 * 16 = 128 bytes, and the file has 246.
void PutHeaders(Bytes& out, int width, int height, int bitsPerPixel, std::uint32_t paletteEntries) {
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * paletteEntries;
  const std::uint32_t imageSize = RowBytes(width, bitsPerPixel) * static_cast<std::uint32_t>(height);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, pixelOffset + imageSize);
  PutU32(out, 0);  // two reserved words
  PutU32(out, pixelOffset);
  PutU32(out, kInfoHeaderSize);
  PutU32(out, static_cast<std::uint32_t>(width));
  PutU32(out, static_cast<std::uint32_t>(height));  // positive: bottom-up
  PutU16(out, 1);                                   // planes
  PutU16(out, static_cast<std::uint32_t>(bitsPerPixel));
  PutU32(out, 0);  // no compression
  PutU32(out, imageSize);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, 0);  // all palette entries are used ...
  PutU32(out, 0);  // ... and all of them matter
}

// The length is counted from the start of the row and not of the file: after 54 bytes of headers
// the rows of a 24-bit file do not begin at a multiple of four.
void PadRow(Bytes& out, std::size_t rowStart, std::uint32_t rowBytes) {
  while (out.size() - rowStart < rowBytes) out.push_back(0);
}

}  // namespace

Bytes EncodeBmp(const Image& image, int bitsPerPixel) {
  // The shift gives the largest palette the depth can index, 16 or 256 colours.
  if (bitsPerPixel == 4 || bitsPerPixel == 8)
    return EncodeBmp(Quantise(image, std::size_t{1} << bitsPerPixel), bitsPerPixel);
  if (bitsPerPixel != 24)
    throw ContentError("a bitmap has 4, 8 or 24 bits a pixel, not " + std::to_string(bitsPerPixel));
  Bytes out;
  PutHeaders(out, image.width, image.height, 24, 0);
  const std::uint32_t rowBytes = RowBytes(image.width, 24);
  for (int y = image.height - 1; y >= 0; --y) {
    const std::size_t rowStart = out.size();
    for (int x = 0; x < image.width; ++x) {
      const Rgb& c = image.at(x, y);
      out.insert(out.end(), {c.b, c.g, c.r});
    }
    PadRow(out, rowStart, rowBytes);
  }
  return out;
}

Bytes EncodeBmp(const IndexedImage& image, int bitsPerPixel) {
  const std::uint32_t entries = 1u << bitsPerPixel;
  if ((bitsPerPixel != 4 && bitsPerPixel != 8) || image.palette.size() > entries)
    throw ContentError("a palette of " + std::to_string(image.palette.size()) + " colours does not fit " +
                       std::to_string(bitsPerPixel) + " bits a pixel");
  Bytes out;
  PutHeaders(out, image.width, image.height, bitsPerPixel, entries);
  // The table is written in full even for a smaller palette, because the header's count of 0
  // promises all 16 or 256 entries. The unused ones get the default colour.
  for (std::uint32_t i = 0; i < entries; ++i) {
    const Rgb c = i < image.palette.size() ? image.palette[i] : Rgb{};
    out.insert(out.end(), {c.b, c.g, c.r, std::uint8_t{0}});
  }
  const std::uint32_t rowBytes = RowBytes(image.width, bitsPerPixel);
  for (int y = image.height - 1; y >= 0; --y) {
    const std::size_t rowStart = out.size();
    const std::uint8_t* row = &image.indices[static_cast<std::size_t>(y) * image.width];
    for (int x = 0; x < image.width; ++x) {
      if (bitsPerPixel == 8) {
        out.push_back(row[x]);
      } else if (x % 2 == 0) {
        // The pixel pair 3 and 10 becomes 0x30 here and 0x3A with the next pixel. In a row of odd
        // width the last low nibble stays 0.
        out.push_back(static_cast<std::uint8_t>(row[x] << 4));  // the left pixel is the high nibble
      } else {
        out.back() |= row[x] & 0x0F;
      }
    }
    PadRow(out, rowStart, rowBytes);
  }
  return out;
}

BmpFile DecodeBmp(std::span<const std::uint8_t> bytes) {
  // From here on the 54 bytes of both headers are known to be there, which covers the fixed
  // offsets read below.
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
    throw ContentError("not a Windows bitmap");
  BmpFile file;
  const std::uint32_t pixelOffset = GetU32(bytes, 10, "the pixel offset");
  file.headerSize = GetU32(bytes, 14, "the info header");
  if (file.headerSize < kInfoHeaderSize)
    throw ContentError("bitmap info header of " + std::to_string(file.headerSize) + " bytes");
  const auto width = static_cast<std::int32_t>(GetU32(bytes, 18, "the width"));
  // The height is signed: a negative one marks rows stored from the top down.
  const auto height = static_cast<std::int32_t>(GetU32(bytes, 22, "the height"));
  file.bitsPerPixel = static_cast<int>(GetU16(bytes, 28, "the bits a pixel"));
  if (GetU32(bytes, 30, "the compression") != 0) throw ContentError("compressed bitmap");
  if (file.bitsPerPixel != 4 && file.bitsPerPixel != 8 && file.bitsPerPixel != 24)
    throw ContentError("bitmap of " + std::to_string(file.bitsPerPixel) + " bits a pixel");
  if (width <= 0 || height == 0 || width > 4096 || std::abs(height) > 4096)
    throw ContentError("bitmap of a strange size");
  std::vector<Rgb> palette;
  if (file.bitsPerPixel != 24) {
    std::uint32_t used = GetU32(bytes, 46, "the colours used");
    // A count of 0 means the full table, as PutHeaders writes it: 16 entries at 4 bits.
    if (used == 0) used = 1u << file.bitsPerPixel;
    const std::size_t at = kFileHeaderSize + file.headerSize;
    if (used > (1u << file.bitsPerPixel) || at + 4 * used > pixelOffset)
      throw ContentError("bitmap palette does not fit");
    for (std::uint32_t i = 0; i < used; ++i)
      palette.push_back({bytes[at + 4 * i + 2], bytes[at + 4 * i + 1], bytes[at + 4 * i]});
  }
  file.paletteSize = palette.size();
  const int rows = std::abs(height);
  const std::uint32_t rowBytes = RowBytes(width, file.bitsPerPixel);
  // The last row needs its padding too: a 24-bit picture of one pixel must have 4 bytes here, not
  // 3.
  if (pixelOffset + static_cast<std::size_t>(rowBytes) * rows > bytes.size())
    throw ContentError("bitmap pixels cut short");
  file.image = Image(width, rows);
  for (int r = 0; r < rows; ++r) {
    const std::uint8_t* row = bytes.data() + pixelOffset + static_cast<std::size_t>(r) * rowBytes;
    // With a height of 3 the first stored row is y = 2; with -3 it is y = 0.
    const int y = height > 0 ? rows - 1 - r : r;
    for (int x = 0; x < width; ++x) {
      if (file.bitsPerPixel == 24) {
        file.image.at(x, y) = {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
        continue;
      }
      // At 4 bits, pixel 5 is the low nibble of byte 2.
      const unsigned index = file.bitsPerPixel == 8 ? row[x] : (x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
      // A file may list fewer colours than its depth can index, so a pixel can point past the
      // palette.
      if (index >= palette.size()) throw ContentError("bitmap pixel outside its palette");
      file.image.at(x, y) = palette[index];
    }
  }
  return file;
}

}  // namespace contentgen

/*
 * Turns pictures in memory into the bytes of a PNG file. Both EncodePng overloads flatten the
 * pixels into rows, each led by a filter byte, and hand them to Png, which writes the signature
 * and then wraps header, palette and rows in chunks. The rows pass through Stored on the way, so
 * nothing is compressed and the checksums are the main computed part. Everything is appended to
 * byte vectors, so the order of the calls is the order in the file.
 */
#include "tools/contentgen/Png.h"

#include <algorithm>
#include <array>
#include <string>

namespace contentgen {
namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Reflected CRC-32: the low bit leaves first, and each entry is the effect of pushing one
    // whole byte through the polynomial.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

void PutU32Big(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the CRC covers type and data but not the length. The
// type must supply four characters.
void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutU32Big(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32Big(out, Crc32(std::span(out).subspan(typeAt)));
}

// A zlib stream of stored blocks of at most 65535 bytes each.
Bytes Stored(const Bytes& raw) {
  // The two header bytes read as one big-endian number must divide by 31: 0x7801 is 30721, or 31 *
  // 991.
  Bytes out{0x78, 0x01};
  std::size_t at = 0;
  // The body runs once even for empty input, because the stream needs a block marked as final.
  do {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    out.push_back(at + n == raw.size() ? 1 : 0);
    // Length, then its complement, both low byte first: 300 bytes give 2C 01 D3 FE.
    out.push_back(static_cast<std::uint8_t>(n & 0xFF));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    out.push_back(static_cast<std::uint8_t>(~n & 0xFF));
    out.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  // The checksum is taken over the raw bytes, not the blocks, and is big-endian unlike the block
  // lengths.
  PutU32Big(out, Adler32(raw));
  return out;
}

Bytes Png(int width, int height, std::uint8_t depth, std::uint8_t colourType, const Bytes* palette, const Bytes& rows) {
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutU32Big(header, static_cast<std::uint32_t>(width));
  PutU32Big(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {depth, colourType, 0, 0, 0});
  PutChunk(out, "IHDR", header);
  if (palette != nullptr) PutChunk(out, "PLTE", *palette);
  PutChunk(out, "IDAT", Stored(rows));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : bytes) {
    // Reducing at each step keeps both sums below 65521, so they fit the two 16-bit halves of the
    // result.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

Bytes EncodePng(const Image& image) {
  Bytes rows;
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < image.width; ++x) {
      const Rgb& c = image.at(x, y);
      rows.insert(rows.end(), {c.r, c.g, c.b});
    }
  }
  return Png(image.width, image.height, 8, 2, nullptr, rows);
}

Bytes EncodePng(const IndexedImage& image) {
  if (image.palette.empty() || image.palette.size() > 256)
    throw ContentError("a PNG palette of " + std::to_string(image.palette.size()) + " colours");
  const bool nibbles = image.palette.size() <= 16;
  Bytes palette;
  for (const Rgb& c : image.palette) palette.insert(palette.end(), {c.r, c.g, c.b});
  Bytes rows;
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(0);
    const std::uint8_t* row = &image.indices[static_cast<std::size_t>(y) * image.width];
    for (int x = 0; x < image.width; ++x) {
      // Two pixels share a byte, the left one in the high half: indices 3 and 10 give 0x3A. Column
      // 0 always starts a new byte, so rows never share one, and an odd width leaves the last low
      // half zero. Indices must stay below 16 here, or they would spill into the neighbour.
      if (!nibbles)
        rows.push_back(row[x]);
      else if (x % 2 == 0)
        rows.push_back(static_cast<std::uint8_t>(row[x] << 4));
      else
        rows.back() |= row[x];
    }
  }
  return Png(image.width, image.height, nibbles ? 4 : 8, 3, &palette, rows);
}

}  // namespace contentgen

/*
 * Stores and fetches little-endian numbers byte by byte, so the result does not depend on the
 * machine's own byte order, and moves whole files between disk and memory. The 32-bit forms are
 * two 16-bit ones, low half first, which leaves the bounds check to GetU16 alone. A file that
 * cannot be opened or written is reported as a ContentError naming it.
 */
#include "tools/contentgen/Bytes.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/SafeWrite.h"
#include "tools/contentgen/Image.h"

namespace contentgen {

// Bits above the low 16 are dropped silently: 0x12345 is stored as 45 23.
void PutU16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutU32(Bytes& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// Copies four bytes without looking for a terminator, so the caller must supply at least four.
void PutText(Bytes& out, const char* fourCharacters) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(fourCharacters[i]));
}

std::uint32_t GetU16(std::span<const std::uint8_t> in, std::size_t at, const char* what) {
  if (at + 2 > in.size()) throw ContentError(std::string("file too short for ") + what);
  return in[at] | (static_cast<std::uint32_t>(in[at + 1]) << 8);
}

std::uint32_t GetU32(std::span<const std::uint8_t> in, std::size_t at, const char* what) {
  // Bytes 78 56 34 12 give 0x5678 | 0x1234 << 16 = 0x12345678.
  return GetU16(in, at, what) | (GetU16(in, at + 2, what) << 16);
}

Bytes ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::filesystem::path& file) {
  const Bytes bytes = ReadBytes(file);
  return std::string(bytes.begin(), bytes.end());
}

void WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                const std::vector<std::filesystem::path>& inputs) {
  // A failure to make the folder is not reported here; the outcome rests on the write below.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  platform::WriteRules rules;
  for (const std::filesystem::path& input : inputs) rules.inputs.push_back(input.string());
  try {
    platform::WriteFileSafely(file.string(), bytes, rules);
  } catch (const platform::WriteError& e) {
    throw ContentError(file.string() + ": cannot be written: " + e.cause());
  }
}

}  // namespace contentgen

#include "tools/contentgen/Bytes.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "tools/contentgen/Image.h"

namespace contentgen {

void PutU16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutU32(Bytes& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

void PutText(Bytes& out, const char* fourCharacters) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(fourCharacters[i]));
}

std::uint32_t GetU16(std::span<const std::uint8_t> in, std::size_t at, const char* what) {
  if (at + 2 > in.size()) throw ContentError(std::string("file too short for ") + what);
  return in[at] | (static_cast<std::uint32_t>(in[at + 1]) << 8);
}

std::uint32_t GetU32(std::span<const std::uint8_t> in, std::size_t at, const char* what) {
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

void WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  std::filesystem::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw ContentError(file.string() + ": cannot be written");
  }
  std::error_code error;
  std::filesystem::rename(part, file, error);
  if (error) throw ContentError(file.string() + ": cannot be written: " + error.message());
}

}  // namespace contentgen

// Little-endian fields of the Windows file formats, and whole files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace contentgen {

using Bytes = std::vector<std::uint8_t>;

void PutU16(Bytes& out, std::uint32_t value);
void PutU32(Bytes& out, std::uint32_t value);
void PutText(Bytes& out, const char* fourCharacters);

// Fields read back; a read past the end throws ContentError naming what.
std::uint32_t GetU16(std::span<const std::uint8_t> in, std::size_t at, const char* what);
std::uint32_t GetU32(std::span<const std::uint8_t> in, std::size_t at, const char* what);

Bytes ReadBytes(const std::filesystem::path& file);
std::string ReadText(const std::filesystem::path& file);
// Makes the folder if needed; the file appears whole or not at all, and
// never over one of the `inputs` it was made from.
void WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                const std::vector<std::filesystem::path>& inputs = {});

}  // namespace contentgen

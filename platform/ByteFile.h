// A file of bytes whose every open, read, write and close is tested at once;
// a failure throws an IoError with the file's name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/SysCalls.h"

namespace platform {

enum class OpenMode {
  kRead,       // reading only; both refuse what is not a regular file
  kReadWrite,  // the old library's default: a read-only file is refused
};

class ByteFile {
 public:
  explicit ByteFile(SysCalls& sys = RealSysCalls()) : sys_(&sys) {}
  ByteFile(const std::string& name, OpenMode mode, SysCalls& sys = RealSysCalls());
  ByteFile(const ByteFile&) = delete;
  ByteFile& operator=(const ByteFile&) = delete;
  ByteFile(ByteFile&& other) noexcept;
  ByteFile& operator=(ByteFile&& other) noexcept;
  ~ByteFile();  // closes quietly; call Close() to learn of a failure

  void Open(const std::string& name, OpenMode mode);
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& name() const { return name_; }

  // Throws "Read beyond end of file" when no byte is left.
  std::uint8_t ReadByte();
  // Reads up to buffer.size() bytes; fewer only at the end of the file.
  std::size_t Read(std::span<std::uint8_t> buffer);
  bool Eof();
  // Writes all of the bytes; a write that falls short is "Disk full".
  void Write(std::span<const std::uint8_t> bytes);
  // Forces the written bytes to the disk.
  void Sync();
  void Close();

 private:
  bool Fill();
  [[noreturn]] void Fail(int err) const;

  SysCalls* sys_;
  int fd_ = -1;
  std::string name_;
  std::uint8_t buffer_[4096];
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

// The most that ReadWholeFile takes in by default: pictures, sounds, sets and
// level sources are far smaller, and memory stays bounded whatever the file.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{64} << 20;

// Why a data file past maxBytes is refused.
std::string TooLargeText(std::size_t maxBytes);

// Reads a whole file of bytes (opened for reading only); one past maxBytes
// is refused with an IoError that says so.
std::string ReadWholeFile(const std::string& name, SysCalls& sys = RealSysCalls(),
                          std::size_t maxBytes = kMaxDataFileBytes);

}  // namespace platform

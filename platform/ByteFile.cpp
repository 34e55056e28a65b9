/*
 * Reads and writes a regular file through a SysCalls object, turning failed calls into exceptions
 * that carry the file's name. Reads go through a buffer whose unread part lies between begin_ and
 * end_, and Fill loads the next piece once that is used up; writes go straight to the descriptor.
 * A descriptor of -1 means that no file is open.
 */
#include "platform/ByteFile.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/IoError.h"
#include "platform/RegularFile.h"

namespace platform {

ByteFile::ByteFile(const std::string& name, OpenMode mode, SysCalls& sys) : sys_(&sys) { Open(name, mode); }

// The source is left with -1, so only one object closes the descriptor; unread bytes come along in
// the buffer.
ByteFile::ByteFile(ByteFile&& other) noexcept
    : sys_(other.sys_),
      fd_(std::exchange(other.fd_, -1)),
      name_(std::move(other.name_)),
      begin_(other.begin_),
      end_(other.end_) {
  std::memcpy(buffer_, other.buffer_, sizeof buffer_);
}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) sys_->Close(fd_);
    sys_ = other.sys_;
    fd_ = std::exchange(other.fd_, -1);
    name_ = std::move(other.name_);
    begin_ = other.begin_;
    end_ = other.end_;
    std::memcpy(buffer_, other.buffer_, sizeof buffer_);
  }
  return *this;
}

ByteFile::~ByteFile() {
  if (fd_ >= 0) sys_->Close(fd_);
}

void ByteFile::Fail(int err) const { throw ErrnoError(err, name_); }

void ByteFile::Open(const std::string& name, OpenMode mode) {
  if (fd_ >= 0) Close();
  name_ = name;
  // Bytes left from an earlier file must not be read as part of this one.
  begin_ = end_ = 0;
  const int flags = mode == OpenMode::kRead ? O_RDONLY : O_RDWR;
  fd_ = OpenRegularFile(name, flags, *sys_);
}

// Overwrites the buffer, so it is called only when begin_ equals end_. A read interrupted by a
// signal is tried again.
bool ByteFile::Fill() {
  for (;;) {
    ssize_t got = sys_->Read(fd_, buffer_, sizeof buffer_);
    if (got > 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) return false;
    if (errno != EINTR) Fail(errno);
  }
}

std::uint8_t ByteFile::ReadByte() {
  if (begin_ == end_ && !Fill()) throw IoError(kReadBeyondEndOfFile, name_);
  return buffer_[begin_++];
}

std::size_t ByteFile::Read(std::span<std::uint8_t> out) {
  std::size_t done = 0;
  // Asked for 5000 bytes of a long file, with full reads, this copies 4096, refills, copies 904
  // and leaves 3192 buffered for the next call.
  while (done < out.size()) {
    if (begin_ == end_ && !Fill()) break;
    std::size_t n = std::min(out.size() - done, end_ - begin_);
    std::memcpy(out.data() + done, buffer_ + begin_, n);
    begin_ += n;
    done += n;
  }
  return done;
}

bool ByteFile::Eof() { return begin_ == end_ && !Fill(); }

void ByteFile::Write(std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = sys_->Write(fd_, bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (put == 0) throw IoError(kDiskFull, name_);
    done += static_cast<std::size_t>(put);
  }
}

void ByteFile::Sync() {
  if (sys_->Fsync(fd_) != 0) Fail(errno);
}

void ByteFile::Close() {
  if (fd_ < 0) return;
  // Forgotten before the call, so that after a failed close the destructor does not close the same
  // number again.
  int fd = std::exchange(fd_, -1);
  if (sys_->Close(fd) != 0) Fail(errno);
}

namespace {

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string TooLargeText(std::size_t maxBytes) {
  return "it is larger than " + SizeText(maxBytes) + ", more than any data file needs";
}

std::string ReadWholeFile(const std::string& name, SysCalls& sys, std::size_t maxBytes) {
  ByteFile file(name, OpenMode::kRead, sys);
  std::string bytes;
  std::uint8_t chunk[4096];
  // The text never grows past maxBytes, so the subtraction below cannot wrap; a file of exactly
  // maxBytes is accepted.
  while (std::size_t n = file.Read(chunk)) {
    // Checked as it grows: a file that is still being written may never end.
    if (n > maxBytes - bytes.size()) throw IoError(kFileTooLarge, name, TooLargeText(maxBytes));
    bytes.append(reinterpret_cast<const char*>(chunk), n);
  }
  file.Close();
  return bytes;
}

}  // namespace platform

#include "platform/SysCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

int SysCalls::Open(const char* path, int flags, mode_t mode) const { return ::open(path, flags, mode); }
ssize_t SysCalls::Read(int fd, void* buffer, size_t size) const { return ::read(fd, buffer, size); }
ssize_t SysCalls::Write(int fd, const void* buffer, size_t size) const { return ::write(fd, buffer, size); }
int SysCalls::Fsync(int fd) const { return ::fsync(fd); }
int SysCalls::Close(int fd) const { return ::close(fd); }
int SysCalls::Rename(const char* from, const char* to) const { return std::rename(from, to); }
int SysCalls::Unlink(const char* path) const { return ::unlink(path); }
int SysCalls::Fstat(int fd, struct stat* info) const { return ::fstat(fd, info); }
int SysCalls::Fcntl(int fd, int command, int argument) const { return ::fcntl(fd, command, argument); }

const SysCalls& RealSysCalls() {
  static const SysCalls real;
  return real;
}

}  // namespace platform

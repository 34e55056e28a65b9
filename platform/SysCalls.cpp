#include "platform/SysCalls.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace platform {

int SysCalls::Open(const char* path, int flags, mode_t mode) const { return ::open(path, flags, mode); }
ssize_t SysCalls::Read(int fd, void* buffer, size_t size) const { return ::read(fd, buffer, size); }
ssize_t SysCalls::Write(int fd, const void* buffer, size_t size) const { return ::write(fd, buffer, size); }
int SysCalls::Fsync(int fd) const { return ::fsync(fd); }
int SysCalls::Close(int fd) const { return ::close(fd); }
int SysCalls::Rename(const char* from, const char* to) const { return std::rename(from, to); }
int SysCalls::Unlink(const char* path) const { return ::unlink(path); }

int SysCalls::OpenAt(int folder, const char* name, int flags, mode_t mode) const {
  return ::openat(folder, name, flags, mode);
}
int SysCalls::RenameAt(int folder, const char* from, const char* to) const {
  return ::renameat(folder, from, folder, to);
}
int SysCalls::UnlinkAt(int folder, const char* name) const { return ::unlinkat(folder, name, 0); }
int SysCalls::LstatAt(int folder, const char* name, struct stat* info) const {
  return ::fstatat(folder, name, info, AT_SYMLINK_NOFOLLOW);
}

int SysCalls::Lstat(const char* path, struct stat* info) const { return ::lstat(path, info); }
int SysCalls::Stat(const char* path, struct stat* info) const { return ::stat(path, info); }
int SysCalls::Fstat(int fd, struct stat* info) const { return ::fstat(fd, info); }
int SysCalls::Fchmod(int fd, mode_t mode) const { return ::fchmod(fd, mode); }
int SysCalls::Fchown(int fd, uid_t owner, gid_t group) const { return ::fchown(fd, owner, group); }
int SysCalls::Ftruncate(int fd, off_t length) const { return ::ftruncate(fd, length); }
int SysCalls::Fcntl(int fd, int command, int argument) const { return ::fcntl(fd, command, argument); }
int SysCalls::Chdir(const char* path) const { return ::chdir(path); }
int SysCalls::Access(const char* path, int mode) const { return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS); }
ssize_t SysCalls::GetRandom(void* buffer, size_t size) const { return ::getrandom(buffer, size, 0); }

std::string SysCalls::RealPath(const char* path) const {
  const std::unique_ptr<char, void (*)(void*)> real(::realpath(path, nullptr), std::free);
  return real ? std::string(real.get()) : std::string();
}

DIR* SysCalls::OpenDir(const char* path) const { return ::opendir(path); }
struct dirent* SysCalls::ReadDir(DIR* dir) const {
  return ::readdir(dir);
}
int SysCalls::CloseDir(DIR* dir) const { return ::closedir(dir); }

const SysCalls& RealSysCalls() {
  static const SysCalls real;
  return real;
}

}  // namespace platform

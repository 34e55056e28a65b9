/*
 * Backs the SysCalls interface with the operating system: each method hands its arguments to one
 * system or library call and returns the result with errno untouched. Short reads and writes,
 * EINTR and other failures therefore reach the caller, who must deal with them. One stateless
 * object serves the whole program.
 */
#include "platform/SysCalls.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

class PosixSysCalls final : public SysCalls {
 public:
  int Open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
  ssize_t Read(int fd, void* buffer, size_t size) override { return ::read(fd, buffer, size); }
  ssize_t Write(int fd, const void* buffer, size_t size) override { return ::write(fd, buffer, size); }
  int Fsync(int fd) override { return ::fsync(fd); }
  int Close(int fd) override { return ::close(fd); }
  int Rename(const char* from, const char* to) override { return std::rename(from, to); }
  int Unlink(const char* path) override { return ::unlink(path); }

  int OpenAt(int folder, const char* name, int flags, mode_t mode) override {
    return ::openat(folder, name, flags, mode);
  }
  int RenameAt(int folder, const char* from, const char* to) override { return ::renameat(folder, from, folder, to); }
  // With no flags a folder is not removed: the call fails, as unlink does.
  int UnlinkAt(int folder, const char* name) override { return ::unlinkat(folder, name, 0); }
  int LstatAt(int folder, const char* name, struct stat* info) override {
    return ::fstatat(folder, name, info, AT_SYMLINK_NOFOLLOW);
  }

  int Lstat(const char* path, struct stat* info) override { return ::lstat(path, info); }
  int Stat(const char* path, struct stat* info) override { return ::stat(path, info); }
  int Fstat(int fd, struct stat* info) override { return ::fstat(fd, info); }
  int Fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int Fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
  int Ftruncate(int fd, off_t length) override { return ::ftruncate(fd, length); }
  int Fcntl(int fd, int command, int argument) override { return ::fcntl(fd, command, argument); }
  int Chdir(const char* path) override { return ::chdir(path); }
  // Plain access judges by the real user; AT_EACCESS asks for the effective one, by whom an open
  // is judged.
  int Access(const char* path, int mode) override { return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS); }
  ssize_t GetRandom(void* buffer, size_t size) override { return ::getrandom(buffer, size, 0); }

  std::string RealPath(const char* path) override {
    // Given a null buffer, realpath allocates the result, so it must go back through free. On
    // failure the pointer is null, the deleter does not run and errno keeps the cause.
    const std::unique_ptr<char, void (*)(void*)> real(::realpath(path, nullptr), std::free);
    return real ? std::string(real.get()) : std::string();
  }

  DIR* OpenDir(const char* path) override { return ::opendir(path); }
  struct dirent* ReadDir(DIR* dir) override {
    // Null means either the end or an error; a caller who must tell them apart sets errno to 0
    // first.
    return ::readdir(dir);
  }
  int CloseDir(DIR* dir) override { return ::closedir(dir); }
};

}  // namespace

SysCalls& RealSysCalls() {
  // Built on the first call, so other static objects may use it while they are being set up.
  static PosixSysCalls real;
  return real;
}

}  // namespace platform

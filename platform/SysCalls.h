// The system calls behind files, as a seam: the product uses RealSysCalls(),
// tests hand in their own to make a write fall short or a rename fail.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace platform {

class SysCalls {
 public:
  virtual ~SysCalls() = default;
  // Each returns what its POSIX namesake returns and leaves the cause in errno.
  virtual int Open(const char* path, int flags, mode_t mode) const;
  virtual ssize_t Read(int fd, void* buffer, size_t size) const;
  virtual ssize_t Write(int fd, const void* buffer, size_t size) const;
  virtual int Fsync(int fd) const;
  virtual int Close(int fd) const;
  virtual int Rename(const char* from, const char* to) const;
  virtual int Unlink(const char* path) const;

  // The same, relative to the folder open as `folder`: the path of a name in
  // a deep folder may be longer than the system takes whole. RenameAt renames
  // within the one folder; LstatAt does not follow a link.
  virtual int OpenAt(int folder, const char* name, int flags, mode_t mode) const;
  virtual int RenameAt(int folder, const char* from, const char* to) const;
  virtual int UnlinkAt(int folder, const char* name) const;
  virtual int LstatAt(int folder, const char* name, struct stat* info) const;

  virtual int Lstat(const char* path, struct stat* info) const;
  virtual int Stat(const char* path, struct stat* info) const;
  virtual int Fstat(int fd, struct stat* info) const;
  virtual int Fchmod(int fd, mode_t mode) const;
  virtual int Fchown(int fd, uid_t owner, gid_t group) const;
  virtual int Ftruncate(int fd, off_t length) const;
  // fcntl with an int argument (F_GETFL, F_SETFL).
  virtual int Fcntl(int fd, int command, int argument) const;
  virtual int Chdir(const char* path) const;
  // access(2) for the effective user, as an open would be judged.
  virtual int Access(const char* path, int mode) const;
  // getrandom(2) without flags.
  virtual ssize_t GetRandom(void* buffer, size_t size) const;
  // realpath(3): the empty text on failure, with the cause in errno.
  virtual std::string RealPath(const char* path) const;
  // opendir(3), readdir(3) and closedir(3).
  virtual DIR* OpenDir(const char* path) const;
  virtual struct dirent* ReadDir(DIR* dir) const;
  virtual int CloseDir(DIR* dir) const;
};

const SysCalls& RealSysCalls();

}  // namespace platform

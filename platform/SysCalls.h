// The system calls behind files, as a seam: the product uses RealSysCalls(),
// tests hand in a ForwardingSysCalls that overrides the calls it makes fail
// or fall short and passes the rest on to the real ones.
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
  virtual int Open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t Read(int fd, void* buffer, size_t size) = 0;
  virtual ssize_t Write(int fd, const void* buffer, size_t size) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const char* from, const char* to) = 0;
  virtual int Unlink(const char* path) = 0;

  // The same, relative to the folder open as `folder`: the path of a name in
  // a deep folder may be longer than the system takes whole. RenameAt renames
  // within the one folder; LstatAt does not follow a link.
  virtual int OpenAt(int folder, const char* name, int flags, mode_t mode) = 0;
  virtual int RenameAt(int folder, const char* from, const char* to) = 0;
  virtual int UnlinkAt(int folder, const char* name) = 0;
  virtual int LstatAt(int folder, const char* name, struct stat* info) = 0;

  virtual int Lstat(const char* path, struct stat* info) = 0;
  virtual int Stat(const char* path, struct stat* info) = 0;
  virtual int Fstat(int fd, struct stat* info) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual int Ftruncate(int fd, off_t length) = 0;
  // fcntl with an int argument (F_GETFL, F_SETFL).
  virtual int Fcntl(int fd, int command, int argument) = 0;
  virtual int Chdir(const char* path) = 0;
  // access(2) for the effective user, as an open would be judged.
  virtual int Access(const char* path, int mode) = 0;
  // getrandom(2) without flags.
  virtual ssize_t GetRandom(void* buffer, size_t size) = 0;
  // realpath(3): the empty text on failure, with the cause in errno.
  virtual std::string RealPath(const char* path) = 0;
  // opendir(3), readdir(3) and closedir(3).
  virtual DIR* OpenDir(const char* path) = 0;
  virtual struct dirent* ReadDir(DIR* dir) = 0;
  virtual int CloseDir(DIR* dir) = 0;
};

// The system's own calls. They hold no state, so one serves everyone.
SysCalls& RealSysCalls();

// Passes every call on to another SysCalls, the real ones unless told
// otherwise: a fake overrides only what it changes and calls the base for
// the rest.
class ForwardingSysCalls : public SysCalls {
 public:
  explicit ForwardingSysCalls(SysCalls& next = RealSysCalls()) : next_(&next) {}

  int Open(const char* path, int flags, mode_t mode) override { return next_->Open(path, flags, mode); }
  ssize_t Read(int fd, void* buffer, size_t size) override { return next_->Read(fd, buffer, size); }
  ssize_t Write(int fd, const void* buffer, size_t size) override { return next_->Write(fd, buffer, size); }
  int Fsync(int fd) override { return next_->Fsync(fd); }
  int Close(int fd) override { return next_->Close(fd); }
  int Rename(const char* from, const char* to) override { return next_->Rename(from, to); }
  int Unlink(const char* path) override { return next_->Unlink(path); }
  int OpenAt(int folder, const char* name, int flags, mode_t mode) override {
    return next_->OpenAt(folder, name, flags, mode);
  }
  int RenameAt(int folder, const char* from, const char* to) override { return next_->RenameAt(folder, from, to); }
  int UnlinkAt(int folder, const char* name) override { return next_->UnlinkAt(folder, name); }
  int LstatAt(int folder, const char* name, struct stat* info) override { return next_->LstatAt(folder, name, info); }
  int Lstat(const char* path, struct stat* info) override { return next_->Lstat(path, info); }
  int Stat(const char* path, struct stat* info) override { return next_->Stat(path, info); }
  int Fstat(int fd, struct stat* info) override { return next_->Fstat(fd, info); }
  int Fchmod(int fd, mode_t mode) override { return next_->Fchmod(fd, mode); }
  int Fchown(int fd, uid_t owner, gid_t group) override { return next_->Fchown(fd, owner, group); }
  int Ftruncate(int fd, off_t length) override { return next_->Ftruncate(fd, length); }
  int Fcntl(int fd, int command, int argument) override { return next_->Fcntl(fd, command, argument); }
  int Chdir(const char* path) override { return next_->Chdir(path); }
  int Access(const char* path, int mode) override { return next_->Access(path, mode); }
  ssize_t GetRandom(void* buffer, size_t size) override { return next_->GetRandom(buffer, size); }
  std::string RealPath(const char* path) override { return next_->RealPath(path); }
  DIR* OpenDir(const char* path) override { return next_->OpenDir(path); }
  struct dirent* ReadDir(DIR* dir) override {
    return next_->ReadDir(dir);
  }
  int CloseDir(DIR* dir) override { return next_->CloseDir(dir); }

 private:
  SysCalls* next_;  // a pointer, so that a fake can be assigned afresh
};

}  // namespace platform

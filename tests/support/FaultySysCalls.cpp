/*
 * Puts a layer of chosen failures and records over the forwarding system calls. A call typically
 * notes what was asked, then returns its fault if one is set, and otherwise goes on to the real
 * call. Opens that may create a file also feed a list of descriptors, which Fsync and Close
 * consult to limit some faults to those files.
 */
#include "tests/support/FaultySysCalls.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace testing_support {

namespace {

// An empty end matches every text, so failOpen strikes all opens while onlyOpensOf is unset.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The path of a name in a folder open as a descriptor, as the system sees it.
std::string PathIn(int folder, const char* name) {
  // An absolute name ignores the folder, as openat does; with AT_FDCWD a relative name stays
  // relative.
  if (folder == AT_FDCWD || name[0] == '/') return name;
  const std::filesystem::path at = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folder));
  return at == "/" ? "/" + std::string(name) : at.string() + "/" + name;
}

// Mimics a failed system call: errno is set and -1 returned, so callers take their usual error
// path.
int Fail(int err) {
  errno = err;
  return -1;
}

}  // namespace

bool FaultySysCalls::Created(int fd) const {
  return std::find(createdOpen_.begin(), createdOpen_.end(), fd) != createdOpen_.end();
}

int FaultySysCalls::Open(const char* path, int flags, mode_t mode) { return OpenAt(AT_FDCWD, path, flags, mode); }

int FaultySysCalls::OpenAt(int folder, const char* name, int flags, mode_t mode) {
  const std::string path = PathIn(folder, name);
  if (failOpen != 0 && EndsWith(path, onlyOpensOf)) return Fail(failOpen);
  if (enforceWriteBits && (flags & O_ACCMODE) != O_RDONLY) {
    // The global stat is used, so failStat has no say here. A missing file passes, since there are
    // no permissions to refuse; one with mode 0444 has no bit of 0222 and gives EACCES.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) == 0) return Fail(EACCES);
  }
  const bool creating = (flags & O_CREAT) != 0;
  // Recorded before the faults below, so a refused creation still shows up in the list.
  if (creating) created.push_back(path);
  if (creating && failCreate != 0) return Fail(failCreate);
  const int fd = folder == AT_FDCWD ? ForwardingSysCalls::Open(name, flags, mode)
                                    : ForwardingSysCalls::OpenAt(folder, name, flags, mode);
  // O_CREAT alone decides this: a file that already existed counts as created too.
  if (creating && fd >= 0) createdOpen_.push_back(fd);
  return fd;
}

ssize_t FaultySysCalls::Read(int fd, void* buffer, size_t size) {
  if (failRead != 0) return Fail(failRead);
  const ssize_t got = ForwardingSysCalls::Read(fd, buffer, size);
  // Neither an end of file (0) nor an error (-1) may change the total; cast to unsigned, -1 would
  // become a huge number.
  if (got > 0) bytesRead += static_cast<std::uint64_t>(got);
  return got;
}

ssize_t FaultySysCalls::Write(int fd, const void* buffer, size_t size) {
  // No error is reported and errno stays as it was; the caller sees only a count of 0.
  if (shortWrite) return 0;
  return ForwardingSysCalls::Write(fd, buffer, size);
}

int FaultySysCalls::Fsync(int fd) {
  if (failFsync != 0 && Created(fd)) return Fail(failFsync);
  return ForwardingSysCalls::Fsync(fd);
}

int FaultySysCalls::Close(int fd) {
  ++closes;
  // Looked up while the descriptor is still listed. The entry goes whatever the close reports,
  // because the system may hand the same number to a later file that was not created here.
  const bool created = Created(fd);
  const int result = ForwardingSysCalls::Close(fd);
  if (created) createdOpen_.erase(std::find(createdOpen_.begin(), createdOpen_.end(), fd));
  if (failClose != 0) return Fail(failClose);
  if (created && failCloseOfCreated != 0) return Fail(failCloseOfCreated);
  return result;
}

int FaultySysCalls::Rename(const char* from, const char* to) {
  renamedTo.emplace_back(to);
  if (failRename != 0) return Fail(failRename);
  return ForwardingSysCalls::Rename(from, to);
}

int FaultySysCalls::RenameAt(int folder, const char* from, const char* to) {
  renamedTo.push_back(PathIn(folder, to));
  if (failRename != 0) return Fail(failRename);
  return ForwardingSysCalls::RenameAt(folder, from, to);
}

int FaultySysCalls::Chdir(const char* path) {
  if (failChdir != 0) return Fail(failChdir);
  return ForwardingSysCalls::Chdir(path);
}

int FaultySysCalls::Lstat(const char* path, struct stat* info) {
  if (failStat != 0) return Fail(failStat);
  return ForwardingSysCalls::Lstat(path, info);
}

int FaultySysCalls::Stat(const char* path, struct stat* info) {
  if (failStat != 0) return Fail(failStat);
  return ForwardingSysCalls::Stat(path, info);
}

int FaultySysCalls::Fstat(int fd, struct stat* info) {
  if (failFstat != 0) return Fail(failFstat);
  return ForwardingSysCalls::Fstat(fd, info);
}

int FaultySysCalls::Fcntl(int fd, int command, int argument) {
  if (failFcntl != 0) return Fail(failFcntl);
  return ForwardingSysCalls::Fcntl(fd, command, argument);
}

int FaultySysCalls::Fchown(int fd, uid_t owner, gid_t group) {
  if (failChown != 0) return Fail(failChown);
  return ForwardingSysCalls::Fchown(fd, owner, group);
}

ssize_t FaultySysCalls::GetRandom(void* buffer, size_t size) {
  if (draws.empty()) return ForwardingSysCalls::GetRandom(buffer, size);
  // With draws {7, 9} the first call fills its buffer with 7s, the second with 9s and later ones
  // with zeros. The count goes on rising past the end of the list.
  std::memset(buffer, drawn < draws.size() ? draws[drawn] : 0, size);
  ++drawn;
  return static_cast<ssize_t>(size);
}

DIR* FaultySysCalls::OpenDir(const char* path) {
  ++folderReads;
  return ForwardingSysCalls::OpenDir(path);
}

}  // namespace testing_support

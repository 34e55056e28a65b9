// The tests' one fake of the system calls: the real calls, except those a
// test tells to fail or fall short, with a record of what was asked of them.
// Each fault is the errno its call fails with; 0 leaves the call real.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SysCalls.h"

namespace testing_support {

class FaultySysCalls : public platform::ForwardingSysCalls {
 public:
  int failOpen = 0;
  std::string onlyOpensOf;  // when set, failOpen fails only names ending so
  int failCreate = 0;       // an open that would create the file
  // Refuses to open for writing a file without write permission, as the
  // system does for anyone but the super-user, whom the tests may run as.
  bool enforceWriteBits = false;
  int failRead = 0;
  bool shortWrite = false;  // a write that writes nothing
  int failFsync = 0;        // of a file this fake saw created
  // A close releases the descriptor whatever it reports, as the system's
  // does; the fault is reported after the real close.
  int failClose = 0;
  int failCloseOfCreated = 0;  // the same, only for a file this fake saw created
  int failRename = 0;
  int failChdir = 0;
  int failStat = 0;  // Stat and Lstat
  int failFstat = 0;
  int failFcntl = 0;
  int failChown = 0;
  // The bytes of each random draw in turn, every byte of a draw the same;
  // zeros once they run out. Empty: the real draws.
  std::vector<std::uint8_t> draws;

  // What was asked.
  std::vector<std::string> created;  // every open that would create, in order
  std::vector<std::string> renamedTo;
  std::uint64_t bytesRead = 0;  // by the reads that got any
  int closes = 0;
  int folderReads = 0;
  std::size_t drawn = 0;

  int Open(const char* path, int flags, mode_t mode) override;
  // A name in an open folder is taken, faulted and recorded by its path.
  int OpenAt(int folder, const char* name, int flags, mode_t mode) override;
  int RenameAt(int folder, const char* from, const char* to) override;
  ssize_t Read(int fd, void* buffer, size_t size) override;
  ssize_t Write(int fd, const void* buffer, size_t size) override;
  int Fsync(int fd) override;
  int Close(int fd) override;
  int Rename(const char* from, const char* to) override;
  int Chdir(const char* path) override;
  int Lstat(const char* path, struct stat* info) override;
  int Stat(const char* path, struct stat* info) override;
  int Fstat(int fd, struct stat* info) override;
  int Fcntl(int fd, int command, int argument) override;
  int Fchown(int fd, uid_t owner, gid_t group) override;
  ssize_t GetRandom(void* buffer, size_t size) override;
  DIR* OpenDir(const char* path) override;

 private:
  bool Created(int fd) const;
  std::vector<int> createdOpen_;  // descriptors of created files, still open
};

}  // namespace testing_support

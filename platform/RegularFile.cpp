/*
 * Opens a file without hanging on a FIFO, then checks the kind on the open descriptor, not the
 * name, so the entry cannot be swapped in between. Only an accepted regular file is put back to
 * blocking mode; each failure after the open closes the descriptor before throwing.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/IoError.h"

namespace platform {

std::string NotAFileReason(mode_t mode) {
  if (S_ISFIFO(mode)) return "it is a FIFO, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

int OpenWithoutWaiting(const std::string& name, int flags, struct stat& info, SysCalls& sys) {
  const int fd = sys.Open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (sys.Fstat(fd, &info) == 0) return fd;
  // Close may overwrite errno, and the caller needs the cause Fstat left.
  const int err = errno;
  sys.Close(fd);
  errno = err;
  return -1;
}

int WaitAgain(int fd, SysCalls& sys) {
  const int status = sys.Fcntl(fd, F_GETFL, 0);
  if (status < 0) return -1;
  // Clears just the one flag, keeping the other status flags the caller opened with.
  return sys.Fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == 0 ? 0 : -1;
}

int OpenRegularFile(const std::string& name, int flags, SysCalls& sys) {
  if (name.empty()) throw IoError(kFileNotFound, name);
  struct stat info {};
  const int fd = OpenWithoutWaiting(name, flags, info, sys);
  if (fd < 0) throw ErrnoError(errno, name);
  if (!S_ISREG(info.st_mode)) {
    sys.Close(fd);
    throw IoError(kFileAccessDenied, name, NotAFileReason(info.st_mode));
  }
  if (WaitAgain(fd, sys) != 0) {
    const int err = errno;
    sys.Close(fd);
    throw ErrnoError(err, name);
  }
  return fd;
}

}  // namespace platform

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

int OpenRegularFile(const std::string& name, int flags, const SysCalls& sys) {
  if (name.empty()) throw IoError(kFileNotFound, name);
  const int fd = sys.Open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) throw ErrnoError(errno, name);
  struct stat info {};
  int err = 0;
  if (sys.Fstat(fd, &info) != 0) {
    err = errno;
  } else if (!S_ISREG(info.st_mode)) {
    sys.Close(fd);
    throw IoError(kFileAccessDenied, name, NotAFileReason(info.st_mode));
  } else {
    const int status = sys.Fcntl(fd, F_GETFL, 0);
    if (status < 0 || sys.Fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) err = errno;
  }
  if (err != 0) {
    sys.Close(fd);
    throw ErrnoError(err, name);
  }
  return fd;
}

}  // namespace platform

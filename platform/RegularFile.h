// Opening a data file to read it. A name in a data file, or one a person
// typed, may turn out to be a FIFO (an open that waits for ever for a
// writer), a device that never ends, or a folder; none of them is data, so
// each is refused before a byte is read, and the refusal says what it was.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "platform/SysCalls.h"

namespace platform {

// The descriptor of `name`, opened with `flags` (O_RDONLY or O_RDWR, with
// whatever else the caller adds) when it is a regular file. The open itself
// does not block, and the descriptor reads blocking as usual. Throws IoError:
// the open's own failure, or "NAME: it is a FIFO, not a file" and the like.
int OpenRegularFile(const std::string& name, int flags, SysCalls& sys = RealSysCalls());

// The steps of any open of what a person named, which may be a FIFO: open
// `name` with `flags` and O_NONBLOCK|O_CLOEXEC, so that the open does not
// wait for the pipe's other end, and look at what was opened. Returns the
// descriptor with `info` filled in, or -1 with the cause in errno, nothing
// left open.
int OpenWithoutWaiting(const std::string& name, int flags, struct stat& info, SysCalls& sys);

// Lets reads and writes of `fd` wait as usual again, once the caller has
// accepted what OpenWithoutWaiting found. 0, or -1 with the cause in errno.
int WaitAgain(int fd, SysCalls& sys);

// "it is a FIFO, not a file", "it is a folder, not a file" ...: what an entry
// of that mode is, when it is not a regular file.
std::string NotAFileReason(mode_t mode);

}  // namespace platform

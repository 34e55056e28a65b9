// Installing a graphics set: its file is copied over gfx.dat so that gfx.dat
// is at every moment either the old set or the whole new one, byte for byte.
#pragma once

#include <string>

#include "platform/Error.h"
#include "platform/SysCalls.h"

namespace woolart {

// `name` in `directory`, joined with one separator even when the directory is
// the root and already ends in one.
std::string FileInDirectory(const std::string& directory, const std::string& name);

// A set file with no bytes at all: installing it would leave the game no set.
class EmptySetError : public platform::Error {
 public:
  explicit EmptySetError(const std::string& setFile);
};

// Copies every byte of `setFile` (opened for reading only, so a read-only set
// can be installed), the bytes after a Ctrl-Z included, over `gfxDat`.
//
// The bytes go to a new file next to gfx.dat, which is forced to the disk and
// then renamed over gfx.dat in one step; any failure on the way removes the
// new file and leaves gfx.dat as it was. A gfx.dat that is read-only is
// refused, as the old program refused it. The new gfx.dat keeps the owner,
// group and mode of the old one. A gfx.dat that is a symbolic link is
// replaced by a regular file and the file it led to is left alone; one that
// is a device, a pipe or a folder is refused. In a start directory that is
// not writable, a writable gfx.dat is written in place, which is not atomic.
// A failure or refusal throws a platform::WriteError naming gfx.dat.
void InstallSetFile(const std::string& setFile, const std::string& gfxDat,
                    platform::SysCalls& sys = platform::RealSysCalls());

}  // namespace woolart

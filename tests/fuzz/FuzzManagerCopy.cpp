// Installing a graphics set while the system calls fail as the input says:
// afterwards gfx.dat holds, byte for byte, either the old set or the new one,
// and nothing else is left behind unless a crash or a failed clean-up did it.
// The one exception is a start directory that the system says cannot be
// written (a fault of the folder's access test): gfx.dat is then written in
// place, and a failure may leave it a mix, the new set's first bytes over the
// old set's.
//
// The input is text: a flags character, the fault schedule, '|', the old
// gfx.dat, '|', and the new set (the rest). Flags: '0' + 1 when there is an
// old gfx.dat, + 2 when it is read-only, + 4 when gfx.dat is a link to
// kept/current.dat that holds it; the link is replaced by the new set and
// kept/current.dat is never written. Each system call of the install takes the next schedule
// character: 'a' fails it with ENOSPC, 'b' with EIO, 'c' with EACCES, 'd'
// with EINTR, 'e' makes a read or a write do half of what was asked, 'f' a
// write that writes nothing, 'g' a crash (this call and every later one
// fails and nothing more reaches the disk), 'h' fails it with EROFS; any
// other character, or the end of the schedule, lets it run.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "manager/InstallSet.h"
#include "platform/IoError.h"
#include "platform/SafeWrite.h"
#include "platform/SysCalls.h"
#include "tests/support/LevelBuilder.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

void Require(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

struct Input {
  bool oldExists = false;
  bool oldReadOnly = false;
  bool linked = false;
  std::string_view schedule;
  std::string old;
  std::string set;
};

Input Parse(std::string_view bytes) {
  Input input;
  if (bytes.empty()) return input;
  const int flags = static_cast<unsigned char>(bytes[0]) - '0';
  input.oldExists = (flags & 1) != 0;
  input.oldReadOnly = (flags & 2) != 0 && input.oldExists;
  input.linked = (flags & 4) != 0 && input.oldExists;  // a link to nothing is no set in use
  bytes.remove_prefix(1);
  const std::size_t end = bytes.find('|');
  input.schedule = bytes.substr(0, end);
  if (end == std::string_view::npos) return input;
  bytes.remove_prefix(end + 1);
  const std::size_t oldEnd = bytes.find('|');
  input.old = std::string(bytes.substr(0, oldEnd));
  if (oldEnd != std::string_view::npos) input.set = std::string(bytes.substr(oldEnd + 1));
  return input;
}

// What became of each file the install wrote.
struct Written {
  bool dirty = false;   // bytes written since the last successful fsync
  bool synced = false;  // a successful fsync after the last write
  bool closed = false;  // closed without a failure
};

// The real calls, each failing or falling short as the next letter of the
// fuzzer's schedule says, and watching the order the install makes them in;
// unlike the tests' fake, the faults come from the input, not from a test.
class ScheduledSysCalls final : public platform::ForwardingSysCalls {
 public:
  ScheduledSysCalls(std::string_view schedule, std::string gfxDat, std::string linkedTo)
      : schedule_(schedule), gfxDat_(std::move(gfxDat)), linkedTo_(std::move(linkedTo)) {}

  int Open(const char* path, int flags, mode_t mode) override {
    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
    if (writing && path == linkedTo_) Fail("the file gfx.dat led to opened for writing");
    if (writing && path == gfxDat_ && !inPlace_) Fail("gfx.dat itself opened for writing in a writable folder");
    if (const int err = Fault(); err != 0) return errno = err, -1;
    const int fd = ForwardingSysCalls::Open(path, flags, mode);
    if (fd >= 0 && (flags & O_ACCMODE) != O_RDONLY) {
      paths_[fd] = path;
      written_[path] = Written{};
    }
    return fd;
  }

  // The new copy, made in gfx.dat's folder: known by its name there.
  int OpenAt(int folder, const char* name, int flags, mode_t mode) override {
    if (const int err = Fault(); err != 0) return errno = err, -1;
    const int fd = ForwardingSysCalls::OpenAt(folder, name, flags, mode);
    if (fd >= 0 && (flags & O_ACCMODE) != O_RDONLY) {
      paths_[fd] = name;
      written_[name] = Written{};
    }
    return fd;
  }

  ssize_t Read(int fd, void* buffer, size_t size) override {
    const char kind = Next();
    if (const int err = ErrnoFor(kind); err != 0) return errno = err, -1;
    return ForwardingSysCalls::Read(fd, buffer, kind == 'e' && size > 1 ? size / 2 : size);
  }

  ssize_t Write(int fd, const void* buffer, size_t size) override {
    const char kind = Next();
    if (const int err = ErrnoFor(kind); err != 0) return errno = err, -1;
    if (kind == 'f') return 0;
    const ssize_t put = ForwardingSysCalls::Write(fd, buffer, kind == 'e' && size > 1 ? size / 2 : size);
    if (put > 0 && paths_.count(fd)) written_[paths_[fd]] = Written{true, false, false};
    return put;
  }

  // The disk is not really asked: what matters is the order of the calls.
  int Fsync(int fd) override {
    if (const int err = Fault(); err != 0) return errno = err, -1;
    if (paths_.count(fd)) {
      Written& file = written_[paths_[fd]];
      file.synced = true;
      file.dirty = false;
    }
    return 0;
  }

  // The descriptor is released whatever is reported, as the system does.
  int Close(int fd) override {
    const int err = Fault();
    const int result = ForwardingSysCalls::Close(fd);
    const auto path = paths_.find(fd);
    if (err != 0) return errno = err, -1;
    if (path != paths_.end()) {
      if (result == 0) written_[path->second].closed = true;
      paths_.erase(path);
    }
    return result;
  }

  int Rename(const char* from, const char* to) override {
    if (const int err = Fault(); err != 0) return errno = err, -1;
    const auto file = written_.find(from);
    const bool durable = file != written_.end() && file->second.synced && !file->second.dirty && file->second.closed;
    Require(durable, "renamed over gfx.dat before every byte was synced and the file closed");
    return ForwardingSysCalls::Rename(from, to);
  }

  int Unlink(const char* path) override {
    if (const int err = Fault(); err != 0) {
      cleanUpFailed_ = true;
      return errno = err, -1;
    }
    return ForwardingSysCalls::Unlink(path);
  }

  int RenameAt(int folder, const char* from, const char* to) override {
    if (const int err = Fault(); err != 0) return errno = err, -1;
    const auto file = written_.find(from);
    const bool durable = file != written_.end() && file->second.synced && !file->second.dirty && file->second.closed;
    Require(durable, "renamed over gfx.dat before every byte was synced and the file closed");
    return ForwardingSysCalls::RenameAt(folder, from, to);
  }

  int UnlinkAt(int folder, const char* name) override {
    if (const int err = Fault(); err != 0) {
      cleanUpFailed_ = true;
      return errno = err, -1;
    }
    return ForwardingSysCalls::UnlinkAt(folder, name);
  }

  int LstatAt(int folder, const char* name, struct stat* info) override {
    return Faulted() ? -1 : ForwardingSysCalls::LstatAt(folder, name, info);
  }

  int Lstat(const char* path, struct stat* info) override {
    return Faulted() ? -1 : ForwardingSysCalls::Lstat(path, info);
  }
  int Stat(const char* path, struct stat* info) override {
    return Faulted() ? -1 : ForwardingSysCalls::Stat(path, info);
  }
  int Fstat(int fd, struct stat* info) override { return Faulted() ? -1 : ForwardingSysCalls::Fstat(fd, info); }
  int Fchmod(int fd, mode_t mode) override { return Faulted() ? -1 : ForwardingSysCalls::Fchmod(fd, mode); }
  int Fchown(int fd, uid_t owner, gid_t group) override {
    return Faulted() ? -1 : ForwardingSysCalls::Fchown(fd, owner, group);
  }
  int Ftruncate(int fd, off_t length) override { return Faulted() ? -1 : ForwardingSysCalls::Ftruncate(fd, length); }
  int Fcntl(int fd, int command, int argument) override {
    return Faulted() ? -1 : ForwardingSysCalls::Fcntl(fd, command, argument);
  }
  int Chdir(const char* path) override { return Faulted() ? -1 : ForwardingSysCalls::Chdir(path); }
  ssize_t GetRandom(void* buffer, size_t size) override {
    return Faulted() ? -1 : ForwardingSysCalls::GetRandom(buffer, size);
  }

  // A folder refused here is one the install must write gfx.dat in place in.
  int Access(const char* path, int mode) override {
    const int err = Fault();
    if (err == 0) return ForwardingSysCalls::Access(path, mode);
    if ((mode & X_OK) != 0 && (err == EACCES || err == EPERM || err == EROFS)) inPlace_ = true;
    return errno = err, -1;
  }

  std::string RealPath(const char* path) override {
    if (const int err = Fault(); err != 0) return errno = err, std::string();
    return ForwardingSysCalls::RealPath(path);
  }

  bool Crashed() const { return crashed_; }
  bool InPlace() const { return inPlace_; }
  bool CleanUpFailed() const { return cleanUpFailed_; }

 private:
  char Next() {
    if (crashed_) return 'g';
    if (at_ >= schedule_.size()) return '.';
    const char kind = schedule_[at_++];
    if (kind == 'g') crashed_ = true;
    return kind;
  }

  static int ErrnoFor(char kind) {
    switch (kind) {
      case 'a': return ENOSPC;
      case 'b':
      case 'g': return EIO;
      case 'c': return EACCES;
      case 'd': return EINTR;
      case 'h': return EROFS;
      default: return 0;
    }
  }

  int Fault() { return ErrnoFor(Next()); }
  // True, with errno set, for a fault.
  bool Faulted() {
    const int err = Fault();
    if (err != 0) errno = err;
    return err != 0;
  }

  std::string_view schedule_;
  std::string gfxDat_;
  std::string linkedTo_;
  std::size_t at_ = 0;
  bool inPlace_ = false;
  bool crashed_ = false;
  bool cleanUpFailed_ = false;
  std::map<int, std::string> paths_;
  std::map<std::string, Written> written_;
};

mode_t PermissionsOf(const fs::path& file) {
  struct stat info {};
  ::stat(file.c_str(), &info);
  return info.st_mode & 07777;
}

// The start directory: gfx.dat (or a link to kept/current.dat) and the set.
struct StartDirectory {
  fs::path root;
  fs::path gfxDat;
  fs::path linkedTo;  // the file a linked gfx.dat leads to
  fs::path setFile;

  explicit StartDirectory(const fs::path& scratch)
      : root(scratch / "start"), gfxDat(root / "gfx.dat"), setFile(root / "new.wbx") {}

  void Lay(const Input& input) {
    std::error_code ignored;
    fs::remove_all(root, ignored);
    fs::create_directories(root / "kept");
    testing_support::WriteFile(setFile, input.set);
    fs::path holder = gfxDat;
    if (input.linked) {
      linkedTo = holder = root / "kept" / "current.dat";
      fs::create_symlink(linkedTo, gfxDat);
    }
    if (!input.oldExists) return;
    testing_support::WriteFile(holder, input.old);
    ::chmod(holder.c_str(), input.oldReadOnly ? 0444 : 0640);
  }

  // Every entry but the ones laid.
  std::size_t Leftovers() const {
    std::size_t count = 0;
    for (const fs::path& folder : {root, root / "kept"})
      for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path& p = entry.path();
        if (p != gfxDat && p != setFile && p != linkedTo && p != root / "kept") ++count;
      }
    return count;
  }
};

std::string Contents(const fs::path& file, bool& exists) {
  exists = fs::exists(file);
  return exists ? testing_support::ReadFile(file) : std::string();
}

// What writing in place may leave when it fails: the new set's first bytes
// over the old set, or the new set whole when only the end failed.
bool IsMix(const std::string& now, const std::string& old, const std::string& set) {
  for (std::size_t k = 0; k <= set.size() && k <= now.size() && now.compare(0, k, set, 0, k) == 0; ++k)
    if (now.compare(k, std::string::npos, old, std::min(k, old.size())) == 0 || now == set) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const testing_support::TempDir scratch;
  const Input input = Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  StartDirectory start(scratch.path());
  start.Lay(input);
  ScheduledSysCalls sys(input.schedule, start.gfxDat.string(), start.linkedTo.string());

  bool installed = false;
  bool refusedAsEmpty = false;
  int ioCode = 0;
  try {
    woolart::InstallSetFile(start.setFile.string(), start.gfxDat.string(), sys);
    installed = true;
  } catch (const woolart::EmptySetError&) {
    refusedAsEmpty = true;
  } catch (const platform::WriteError& error) {
    ioCode = error.code();
    Require(error.cause() == platform::IoErrorText(error.code()), "a failed write with another text");
    Require(error.what() == "Can't write " + start.gfxDat.string() + ": " + error.cause(), "a failed write not named");
  } catch (const platform::IoError& error) {
    ioCode = error.code();
    Require(error.what() == platform::IoErrorText(error.code()), "an I/O error with another text");
  }

  bool exists = false;
  const std::string now = Contents(start.gfxDat, exists);
  const bool isOld = input.oldExists ? exists && now == input.old : !exists;
  const bool isNew = exists && now == input.set;
  const bool isMix = sys.InPlace() && exists && IsMix(now, input.old, input.set);
  Require(isOld || isNew || isMix, "gfx.dat is neither the old set nor the new one");
  if (input.linked) Require(testing_support::ReadFile(start.linkedTo) == input.old, "the set gfx.dat led to changed");
  Require(testing_support::ReadFile(start.setFile) == input.set, "the set file changed");
  if (sys.Crashed()) return 0;  // a crash may leave the new file behind, and no more can be said

  if (installed) {
    Require(isNew, "an install that returned without the new set");
    Require(!input.oldReadOnly, "a read-only gfx.dat replaced");
    if (input.oldExists) Require(PermissionsOf(start.gfxDat) == 0640, "the old permissions lost");
    if (input.linked) Require(!fs::is_symlink(start.gfxDat), "a linked gfx.dat written through");
  } else {
    Require(isOld || isMix, "a failed install that changed gfx.dat");
    if (input.linked) Require(fs::is_symlink(start.gfxDat), "a failed install that removed the link");
  }
  if (refusedAsEmpty) Require(input.set.empty(), "a set refused as empty that is not");
  if (!input.set.empty() && input.oldReadOnly && !installed)
    Require(ioCode != 0, "a read-only gfx.dat refused without an I/O error");
  if (!sys.CleanUpFailed()) Require(start.Leftovers() == 0, "a file left behind");
  return 0;
}

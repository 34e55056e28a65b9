#include "manager/InstallSet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "platform/ByteFile.h"
#include "platform/IoError.h"

namespace woolart {

namespace {

using platform::ByteFile;
using platform::IoError;
using platform::OpenMode;
using platform::SysCalls;

bool EndsInSeparator(const std::string& path) { return !path.empty() && (path.back() == '/' || path.back() == '\\'); }

std::string DirectoryOf(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

std::string BaseNameOf(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

// The file that writing to `name` would change: a symbolic link is followed,
// so that the link itself survives the rename.
std::string WrittenFile(const std::string& name) {
  struct stat info;
  if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return name;
  const std::unique_ptr<char, void (*)(void*)> real(::realpath(name.c_str(), nullptr), std::free);
  return real ? std::string(real.get()) : name;
}

// The permission bits of an existing file, or nothing when there is none.
std::optional<mode_t> PermissionsOf(const std::string& file) {
  struct stat info;
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  return info.st_mode & 07777;
}

// The old library opened gfx.dat for writing, which a file without any write
// permission fails whoever we are (the super-user included), and which the
// system refuses when the file is not ours to write. A rename would go over
// both, so they are refused here.
bool IsReadOnly(const std::string& file, mode_t permissions) {
  return (permissions & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
}

// The new gfx.dat while it is being written. Unless it has been renamed into
// place, it is removed again, so a failure leaves nothing behind.
class NewFile {
 public:
  NewFile(std::string name, const SysCalls& sys) : sys_(sys), name_(std::move(name)), file_(name_, OpenMode::kCreate, sys) {}
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile() {
    if (renamed_) return;
    file_ = ByteFile(sys_);  // closed before it goes
    sys_.Unlink(name_.c_str());
  }

  void Write(std::span<const std::uint8_t> bytes) { file_.Write(bytes); }

  // Every byte on the disk before the name changes, so that no crash can
  // leave a gfx.dat that is only partly there.
  void SyncAndClose(std::optional<mode_t> permissions) {
    file_.Sync();
    file_.Close();
    if (permissions) ::chmod(name_.c_str(), *permissions);
  }

  void RenameOver(const std::string& target) {
    if (sys_.Rename(name_.c_str(), target.c_str()) != 0) throw IoError(platform::IoCodeFromErrno(errno), target);
    renamed_ = true;
  }

 private:
  const SysCalls& sys_;
  std::string name_;
  ByteFile file_;
  bool renamed_ = false;
};

// Hidden, in the same directory (a rename does not cross file systems), and
// named for this process, so two managers started in one folder do not write
// into each other's file.
std::string NewFileNameFor(const std::string& target) {
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on a chain of + here.
  std::string name = ".";
  name.append(BaseNameOf(target)).append(".").append(std::to_string(::getpid())).append(".new");
  return FileInDirectory(DirectoryOf(target), name);
}

// After the rename, so that the new directory entry reaches the disk too. Some
// file systems cannot sync a directory; the file is in place either way.
void SyncDirectory(const std::string& directory, const SysCalls& sys) {
  const int fd = sys.Open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  sys.Fsync(fd);
  sys.Close(fd);
}

}  // namespace

std::string FileInDirectory(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  return EndsInSeparator(directory) ? directory + name : directory + '/' + name;
}

EmptySetError::EmptySetError(const std::string& setFile)
    : std::runtime_error("The graphics set file " + BaseNameOf(setFile) + " is empty and was not installed") {}

void InstallSetFile(const std::string& setFile, const std::string& gfxDat, const SysCalls& sys) {
  ByteFile source(setFile, OpenMode::kRead, sys);
  std::uint8_t chunk[4096];
  std::size_t got = source.Read(chunk);
  if (got == 0) throw EmptySetError(setFile);

  const std::string target = WrittenFile(gfxDat);
  const std::optional<mode_t> permissions = PermissionsOf(target);
  if (permissions && IsReadOnly(target, *permissions)) throw IoError(platform::kFileAccessDenied, target);

  NewFile copy(NewFileNameFor(target), sys);
  do {
    copy.Write(std::span<const std::uint8_t>(chunk, got));
  } while ((got = source.Read(chunk)) != 0);
  source.Close();
  copy.SyncAndClose(permissions);
  copy.RenameOver(target);
  SyncDirectory(DirectoryOf(target), sys);
}

}  // namespace woolart

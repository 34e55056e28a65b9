#include "platform/SafeWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <utility>

#include "platform/RegularFile.h"

namespace platform {

namespace {

// A name already taken is tried again with new random bytes; this many
// clashes in a row mean someone is planting names faster than we guess.
constexpr int kTemporaryTries = 16;
constexpr std::size_t kRandomBytes = 8;
// Room for the dot, the random part and the ending within a file name's limit.
constexpr std::size_t kKeptNameLength = 200;
constexpr char kTemporaryEnding[] = ".part";
// Older than this, a temporary of ours is one a killed writer left.
constexpr std::time_t kStaleSeconds = 60;

std::string DirectoryOf(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

std::string BaseNameOf(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

// PREFIX, the random bytes in lower-case hex, ".part": a name CreateTemporary
// makes.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  const std::size_t digits = 2 * kRandomBytes;
  const std::string_view ending = kTemporaryEnding;
  if (name.size() != prefix.size() + digits + ending.size()) return false;
  if (!name.starts_with(prefix) || !name.ends_with(ending)) return false;
  for (const char c : name.substr(prefix.size(), digits))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool IsAccessDenial(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// Why a file of this kind is not written.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a pipe, not a file";
  if (S_ISCHR(mode)) return "it is a device, not a file";
  if (S_ISBLK(mode)) return "it is a disk device, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a file";
}

std::string HexOf(const std::uint8_t* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) text.append({kDigits[bytes[i] >> 4], kDigits[bytes[i] & 15]});
  return text;
}

}  // namespace

WriteError::WriteError(int code, const std::string& fileName) : WriteError(code, fileName, IoErrorText(code)) {}

WriteError::WriteError(int code, const std::string& fileName, const std::string& cause)
    : IoError("Can't write " + fileName + ": " + cause, code, fileName, cause) {}

SafeWriter::SafeWriter(std::string target, WriteRules rules, SysCalls& sys)
    : sys_(sys), name_(std::move(target)), rules_(std::move(rules)) {
  if (name_.empty()) Refuse(kFileNotFound, "no file named");
  try {
    Start();
  } catch (...) {
    Discard();
    throw;
  }
}

void SafeWriter::Start() {
  struct stat entry {};
  if (sys_.Lstat(name_.c_str(), &entry) != 0) {
    if (errno != ENOENT) Fail(errno);
    StartReplacing(name_, nullptr, false);
  } else if (S_ISLNK(entry.st_mode)) {
    StartOnLink();
  } else {
    StartOnFile(name_, entry);
  }
}

SafeWriter::~SafeWriter() {
  if (!committed_) Discard();
}

// Followed, unless the link itself is what gets replaced; then the new file
// takes over the owner and mode of the file the link led to, and a file that
// may not be written is refused as if it stood there itself.
void SafeWriter::StartOnLink() {
  struct stat target {};
  const bool resolves = sys_.Stat(name_.c_str(), &target) == 0;
  const int err = errno;
  const bool dangles = !resolves && (err == ENOENT || err == ELOOP);
  if (!resolves && !dangles) Fail(err);
  const bool toFile = resolves && S_ISREG(target.st_mode);
  if (rules_.replaceLink && toFile && rules_.refuseReadOnly) RefuseReadOnly(name_, target);
  if (rules_.replaceLink) return StartReplacing(name_, toFile ? &target : nullptr, true);
  if (!resolves && err == ENOENT) Refuse(kFileNotFound, "it is a symbolic link to a file that does not exist");
  if (!resolves) Refuse(kInvalidFilename, "it is a loop of symbolic links");
  if (!S_ISREG(target.st_mode)) return StartOnFile(name_, target);
  const std::string real = sys_.RealPath(name_.c_str());
  if (real.empty()) Fail(errno);
  StartOnFile(real, target);
}

void SafeWriter::StartOnFile(const std::string& path, const struct stat& info) {
  RefuseInputs(info);
  if (!S_ISREG(info.st_mode)) return StartThrough(info);
  if (rules_.refuseReadOnly) RefuseReadOnly(path, info);
  if (sys_.Access(DirectoryOf(path).c_str(), W_OK | X_OK) != 0 && IsAccessDenial(errno))
    return StartInPlace(path, info);
  StartReplacing(path, &info, false);
}

// A link is replaced even when the owner of the file it led to cannot be
// kept, since it has no place of its own to write in.
void SafeWriter::StartReplacing(const std::string& path, const struct stat* old, bool overLink) {
  way_ = Way::kReplacing;
  path_ = path;
  OpenFolder();
  CreateTemporary();
  if (old == nullptr) return;
  if (KeepOwner(*old) || overLink) return KeepMode(*old);
  Discard();
  StartInPlace(path, *old);
}

void SafeWriter::StartInPlace(const std::string& path, const struct stat& info) {
  way_ = Way::kInPlace;
  path_ = path;
  OpenChecked(path, O_WRONLY | O_NOFOLLOW, info);
}

// A device or a pipe with a reader, written as it is.
void SafeWriter::StartThrough(const struct stat& info) {
  if (rules_.refuseNonRegular || !(S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)))
    Refuse(kFileAccessDenied, KindOf(info.st_mode));
  way_ = Way::kThrough;
  path_ = name_;
  OpenChecked(name_, O_WRONLY | O_NOCTTY, info);
}

// The file and its new copy are reached from their folder, held open: a copy
// beside a file whose path is near the system's limit has a path over it,
// and the folder cannot be swapped for another between the steps.
void SafeWriter::OpenFolder() {
  folder_ = sys_.Open(DirectoryOf(path_).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
  if (folder_ < 0) Fail(errno);
  entry_ = BaseNameOf(path_);
}

// Hidden, beside the file (a rename does not cross file systems), and made
// only where no entry of that name exists, links included.
void SafeWriter::CreateTemporary() {
  const std::string prefix = TemporaryPrefix();
  RemoveStaleTemporaries(prefix);
  for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
    std::uint8_t random[kRandomBytes];
    if (sys_.GetRandom(random, sizeof random) != static_cast<ssize_t>(sizeof random)) Fail(errno ? errno : EIO);
    const std::string name = prefix + HexOf(random, sizeof random) + kTemporaryEnding;
    const int fd = sys_.OpenAt(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      fd_ = fd;
      temporary_ = name;
      return;
    }
    if (errno != EEXIST) Fail(errno);
  }
  Fail(EEXIST);
}

std::string SafeWriter::TemporaryPrefix() const { return "." + entry_.substr(0, kKeptNameLength) + "."; }

// A writer killed on the way (SIGKILL, a crash, the power) leaves its copy;
// the next write of the same output removes it. Only names this writer
// makes for this output, only regular files (a link is never followed nor
// removed), and only once a minute old: a writer at work beside this one
// keeps its own. Nothing here stops the write.
void SafeWriter::RemoveStaleTemporaries(const std::string& prefix) const {
  DIR* folder = sys_.OpenDir(DirectoryOf(path_).c_str());
  if (folder == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const struct dirent* entry = sys_.ReadDir(folder)) {
    const std::string_view name = entry->d_name;
    if (!IsTemporaryName(name, prefix)) continue;
    struct stat info {};
    if (sys_.LstatAt(folder_, entry->d_name, &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (now - info.st_mtime < kStaleSeconds) continue;
    sys_.UnlinkAt(folder_, entry->d_name);
  }
  sys_.CloseDir(folder);
}

// Only the super-user can give a file away; false when the owner cannot be
// kept.
bool SafeWriter::KeepOwner(const struct stat& old) {
  struct stat made {};
  if (sys_.Fstat(fd_, &made) != 0) Fail(errno);
  if (made.st_uid == old.st_uid && made.st_gid == old.st_gid) return true;
  if (sys_.Fchown(fd_, old.st_uid, old.st_gid) == 0) return true;
  if (!IsAccessDenial(errno)) Fail(errno);
  return false;
}

// Before the first byte, so that no one reads the new copy under a looser
// mode than the old one had.
void SafeWriter::KeepMode(const struct stat& old) {
  if (sys_.Fchmod(fd_, old.st_mode & 07777) != 0) Fail(errno);
}

void SafeWriter::RefuseInputs(const struct stat& info) const {
  for (const std::string& input : rules_.inputs) {
    struct stat read {};
    if (input.empty() || sys_.Stat(input.c_str(), &read) != 0 || !SameFile(read, info)) continue;
    Refuse(kFileAccessDenied,
           input == name_ ? "it is one of the command's inputs" : "it is the same file as the input " + input);
  }
}

// Without write permission a file is refused whoever asks, the super-user
// included, as a program that opens it for writing is refused.
void SafeWriter::RefuseReadOnly(const std::string& path, const struct stat& info) const {
  if ((info.st_mode & 0222) == 0) Fail(EACCES);
  if (sys_.Access(path.c_str(), W_OK) != 0) Fail(errno);
}

// Opened without waiting, so that a pipe with nobody reading it is told
// instead of hanging; the writes then wait as usual. What was opened must be
// what was looked at before.
void SafeWriter::OpenChecked(const std::string& path, int flags, const struct stat& expected) {
  struct stat opened {};
  const int fd = OpenWithoutWaiting(path, flags, opened, sys_);
  if (fd < 0 && errno == ENXIO && S_ISFIFO(expected.st_mode))
    Refuse(kFileAccessDenied, "it is a pipe that nothing reads");
  if (fd < 0) Fail(errno);
  fd_ = fd;
  if (!SameFile(opened, expected) || (opened.st_mode & S_IFMT) != (expected.st_mode & S_IFMT))
    Refuse(kFileAccessDenied, "it was changed while being opened");
  if (WaitAgain(fd_, sys_) != 0) Fail(errno);
}

void SafeWriter::Write(std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = sys_.Write(fd_, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) Fail(errno);
    if (put == 0) Fail(ENOSPC);
    done += static_cast<std::size_t>(put);
    written_ += put;
  }
}

void SafeWriter::Commit() {
  if (way_ == Way::kInPlace && sys_.Ftruncate(fd_, written_) != 0) Fail(errno);
  // A device or pipe has nothing to force to a disk, and some refuse to.
  if (way_ != Way::kThrough && sys_.Fsync(fd_) != 0) Fail(errno);
  const int fd = std::exchange(fd_, -1);
  if (sys_.Close(fd) != 0) Fail(errno);
  if (way_ == Way::kReplacing) {
    CheckStillReplaceable();
    if (sys_.RenameAt(folder_, temporary_.c_str(), entry_.c_str()) != 0) Fail(errno);
    temporary_.clear();
    SyncFolder();
  }
  committed_ = true;
  CloseFolder();
}

// What took the file's place while we wrote is not replaced, unless it is
// a plain file or (when links are replaced) a link.
void SafeWriter::CheckStillReplaceable() const {
  struct stat now {};
  if (sys_.LstatAt(folder_, entry_.c_str(), &now) != 0) {
    if (errno == ENOENT) return;
    Fail(errno);
  }
  if (S_ISREG(now.st_mode) || (rules_.replaceLink && S_ISLNK(now.st_mode))) return;
  Refuse(kFileAccessDenied, "it was changed while being written");
}

// So that the new directory entry reaches the disk too. Some file systems
// cannot sync a folder; the file is in place either way.
void SafeWriter::SyncFolder() const {
  const int fd = sys_.OpenAt(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  sys_.Fsync(fd);
  sys_.Close(fd);
}

void SafeWriter::Discard() {
  if (fd_ >= 0) sys_.Close(std::exchange(fd_, -1));
  if (!temporary_.empty()) sys_.UnlinkAt(folder_, temporary_.c_str());
  temporary_.clear();
  CloseFolder();
}

void SafeWriter::CloseFolder() {
  if (folder_ >= 0) sys_.Close(std::exchange(folder_, -1));
}

void SafeWriter::Fail(int err) const {
  const IoError error = ErrnoError(err, name_);
  throw WriteError(error.code(), name_, error.cause());
}

void SafeWriter::Refuse(int code, const std::string& reason) const { throw WriteError(code, name_, reason); }

void WriteFileSafely(const std::string& target, std::span<const std::uint8_t> bytes, const WriteRules& rules,
                     SysCalls& sys) {
  SafeWriter writer(target, rules, sys);
  writer.Write(bytes);
  writer.Commit();
}

void WriteFileSafely(const std::string& target, std::string_view bytes, const WriteRules& rules, SysCalls& sys) {
  WriteFileSafely(target, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), rules, sys);
}

}  // namespace platform

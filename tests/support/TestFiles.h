// Files for tests: a fresh temporary folder, whole files written and read,
// and a string's bytes as the loaders take them.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace testing_support {

inline std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);

// Folders under `base`, made one by one relative to the last, so that the
// whole may be longer than a path the system takes (PATH_MAX); `length` is
// that of the path returned, the last folder's name taking up what is left.
std::string DeepFolder(const std::filesystem::path& base, std::size_t length);

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// While it lives, files this process writes may grow to `bytes` at most, and
// SIGXFSZ is ignored, as the programs' mains ignore it: a write past the
// limit fails with "File too large". Holds() says whether the limit is set.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Holds() const { return holds_; }

 private:
  rlimit before_{};
  void (*oldSignal_)(int) = SIG_ERR;
  bool holds_ = false;
};

}  // namespace testing_support

/*
 * Puts the file helpers to work on the real file system, and the size limit on the whole test
 * process. The functions and TempDir's constructor throw platform::Error when they fail, while the
 * destructors ignore failures. FileSizeLimit does not throw but records in holds_ whether its
 * limit was set.
 */
#include "tests/support/TestFiles.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <fstream>
#include <iterator>

#include "platform/Error.h"

namespace testing_support {

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw platform::Error("cannot write " + file.string());
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw platform::Error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string DeepFolder(const std::filesystem::path& base, std::size_t length) {
  std::string path = base.string();
  int at = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  while (at >= 0 && path.size() < length) {
    // The 1 is the slash. From a base of 10 characters to a length of 300, the names are 200 and
    // then 88 long: 10 + 1 + 200 + 1 + 88.
    const std::string name(std::min<std::size_t>(200, length - path.size() - 1), 'd');
    const int next = ::mkdirat(at, name.c_str(), 0755) == 0
                         ? ::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)
                         : -1;
    ::close(at);
    // One descriptor is held at a time, and each step names a single folder, so the growing path
    // is never handed to the system whole.
    at = next;
    path += "/" + name;
  }
  if (at < 0) throw platform::Error("cannot make the folders of " + path);
  ::close(at);
  return path;
}

TempDir::TempDir() {
  // mkdtemp replaces the six X's in place, so `name` holds the real path afterwards.
  std::string name = (std::filesystem::temp_directory_path() / "woolbix-test-XXXXXX").string();
  if (::mkdtemp(name.data()) == nullptr) throw platform::Error("cannot make a temporary folder");
  path_ = name;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  if (::getrlimit(RLIMIT_FSIZE, &before_) != 0) return;
  oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before_;
  // Only the soft limit goes down; the hard one stays, so the destructor may raise the soft one
  // back without privileges.
  small.rlim_cur = bytes;
  holds_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  if (holds_) ::setrlimit(RLIMIT_FSIZE, &before_);
  if (oldSignal_ != SIG_ERR) std::signal(SIGXFSZ, oldSignal_);
}

}  // namespace testing_support

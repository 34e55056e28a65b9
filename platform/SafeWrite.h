// Writing a file that a person named. The bytes land in that file and
// nowhere else: a new copy is made beside it under a name nobody can guess
// or plant, forced to the disk and renamed over it in one step, so a failure
// leaves the old file whole; the copy a killed writer left is removed by the
// next write of the same file. What is not a plain file is written through
// or refused, never replaced.
//
// One case is not atomic: a writable file in a folder that is not writable
// can only be written in place, so a failure part of the way through leaves
// it part written. A file whose owner a new copy could not keep is written in
// place as well.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IoError.h"
#include "platform/SysCalls.h"

namespace platform {

struct WriteRules {
  // A symbolic link at the output is followed and its target written, the
  // link kept; with this set, the link itself is replaced by a regular file.
  bool replaceLink = false;
  // Character devices and pipes with a reader are written through (a device
  // stays a device); with this set they are refused like every other file
  // that is not a plain one.
  bool refuseNonRegular = false;
  // A file without any write permission, or one the user may not write, is
  // refused instead of replaced; so is a link to one, when links are replaced.
  bool refuseReadOnly = false;
  // The files the command reads: an output that is one of them is refused.
  std::vector<std::string> inputs;
};

// A write that failed or was refused; the text names the file and the cause:
// "Can't write NAME: REASON".
class WriteError : public IoError {
 public:
  WriteError(int code, const std::string& fileName);
  WriteError(int code, const std::string& fileName, const std::string& cause);
};

class SafeWriter {
 public:
  enum class Way {
    kReplacing,  // a new copy, renamed over the file when committed
    kInPlace,    // the file itself, for lack of a writable folder
    kThrough,    // a device or pipe, written as it is
  };

  // Decides how `target` is written and opens what will take the bytes;
  // throws WriteError for a refusal or a failure.
  SafeWriter(std::string target, WriteRules rules, SysCalls& sys = RealSysCalls());
  SafeWriter(const SafeWriter&) = delete;
  SafeWriter& operator=(const SafeWriter&) = delete;
  // Uncommitted, the new copy is removed and the file stays as it was.
  ~SafeWriter();

  void Write(std::span<const std::uint8_t> bytes);
  // Puts every byte in place for good.
  void Commit();
  Way way() const { return way_; }

 private:
  void Start();
  void StartOnLink();
  void StartOnFile(const std::string& path, const struct stat& info);
  void StartReplacing(const std::string& path, const struct stat* old, bool overLink);
  void StartInPlace(const std::string& path, const struct stat& info);
  void StartThrough(const struct stat& info);
  void OpenFolder();
  void CreateTemporary();
  std::string TemporaryPrefix() const;
  void RemoveStaleTemporaries(const std::string& prefix) const;
  void CloseFolder();
  bool KeepOwner(const struct stat& old);
  void KeepMode(const struct stat& old);
  void RefuseInputs(const struct stat& info) const;
  void RefuseReadOnly(const std::string& path, const struct stat& info) const;
  void OpenChecked(const std::string& path, int flags, const struct stat& expected);
  void CheckStillReplaceable() const;
  void SyncFolder() const;
  void Discard();
  [[noreturn]] void Fail(int err) const;
  [[noreturn]] void Refuse(int code, const std::string& reason) const;

  SysCalls& sys_;
  std::string name_;  // as the user gave it, for the messages
  WriteRules rules_;
  Way way_ = Way::kReplacing;
  std::string path_;       // the entry that ends up holding the bytes
  int folder_ = -1;        // its folder, when a new copy is made in it
  std::string entry_;      // its name there
  std::string temporary_;  // the new copy's name there
  int fd_ = -1;
  off_t written_ = 0;
  bool committed_ = false;
};

// The whole of `bytes` written to `target` by the rules above.
void WriteFileSafely(const std::string& target, std::span<const std::uint8_t> bytes, const WriteRules& rules = {},
                     SysCalls& sys = RealSysCalls());
void WriteFileSafely(const std::string& target, std::string_view bytes, const WriteRules& rules = {},
                     SysCalls& sys = RealSysCalls());

}  // namespace platform

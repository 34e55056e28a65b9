// What a folder holds: every entry under it, with the bytes and permissions
// of each file. Two equal snapshots taken around a bad input show that
// nothing was lost, changed or left behind.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace badinput {

// Relative name of each entry: "dir" for a folder, else its permission bits
// and its bytes.
using FolderSnapshot = std::map<std::string, std::string>;

FolderSnapshot Snapshot(const std::filesystem::path& folder);

// File access, on this thread only, as a user who owns none of the test's
// files, so that a file without read permission cannot be read even by a
// test that runs as the super-user. Anyone else is such a user already.
class AsAnotherUser {
 public:
  AsAnotherUser();
  ~AsAnotherUser();
  AsAnotherUser(const AsAnotherUser&) = delete;
  AsAnotherUser& operator=(const AsAnotherUser&) = delete;

 private:
  bool switched_ = false;
};

// Takes away every permission of the file, and lets anyone through the
// folders above it up to `root`, so that only the file itself is refused.
void MakeUnreadable(const std::filesystem::path& file, const std::filesystem::path& root);

}  // namespace badinput

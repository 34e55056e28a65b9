/*
 * Records a folder as a map that can be compared, and sets up files that refuse to be read.
 * Snapshot adds read permission to each file and then puts the old bits back, so the folder
 * changes briefly while it runs. MakeUnreadable strips a file's permissions, and AsAnotherUser
 * gives up the super-user's file access, which would ignore them.
 */
#include "tests/badinput/FolderSnapshot.h"

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Error.h"
#include "tests/support/LevelBuilder.h"

namespace badinput {

namespace {

constexpr uid_t kNobody = 65534;

std::string Permissions(const std::filesystem::path& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) != 0) throw platform::Error("cannot look at " + file.string());
  // Decimal text, which Snapshot turns back with std::stoi: mode 0644 is kept as "420".
  return std::to_string(info.st_mode & 07777);
}

}  // namespace

FolderSnapshot Snapshot(const std::filesystem::path& folder) {
  FolderSnapshot snapshot;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_directory()) {
      snapshot[name] = "dir";
    } else {
      // Read as the owner: a file made unreadable on purpose still counts.
      const std::string permissions = Permissions(entry.path());
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read,
                                   std::filesystem::perm_options::add);
      snapshot[name] = permissions + ":" + testing_support::ReadFile(entry.path());
      std::filesystem::permissions(entry.path(), static_cast<std::filesystem::perms>(std::stoi(permissions)));
    }
  }
  return snapshot;
}

AsAnotherUser::AsAnotherUser() {
  if (::geteuid() != 0) return;
  ::setfsuid(kNobody);
  // setfsuid returns the previous id and reports no failure; the invalid id -1 changes nothing, so
  // this call reads back the current one.
  if (::setfsuid(static_cast<uid_t>(-1)) != kNobody) throw platform::Error("cannot take on another user's file access");
  switched_ = true;
}

AsAnotherUser::~AsAnotherUser() {
  if (switched_) ::setfsuid(0);
}

void MakeUnreadable(const std::filesystem::path& file, const std::filesystem::path& root) {
  std::filesystem::permissions(file, std::filesystem::perms::none);
  using std::filesystem::perms;
  for (std::filesystem::path folder = file.parent_path();; folder = folder.parent_path()) {
    std::filesystem::permissions(
        folder, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
    // The second condition ends the climb at the top of the filesystem, whose parent is itself,
    // when `root` is not met.
    if (folder == root || folder == folder.parent_path()) break;
  }
}

}  // namespace badinput

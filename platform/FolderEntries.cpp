/*
 * Lists a folder through SysCalls, copying each name out of the directory stream.
 */
#include "platform/FolderEntries.h"

#include <memory>

namespace platform {

std::vector<std::string> FolderEntryNames(const std::string& folder, SysCalls& sys) {
  std::vector<std::string> names;
  const auto close = [&sys](DIR* stream) { sys.CloseDir(stream); };
  // The deleter closes the stream on every way out, exceptions included, and is not run for a null
  // stream.
  const std::unique_ptr<DIR, decltype(close)> stream(sys.OpenDir(folder.empty() ? "." : folder.c_str()), close);
  if (!stream) return names;
  while (const dirent* entry = sys.ReadDir(stream.get())) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  return names;
}

}  // namespace platform

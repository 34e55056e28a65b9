#include "platform/FileNames.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

// The entry of `dir` whose name equals `part` without regard to case; the
// first in byte order when several do, so the choice is stable.
std::string MatchInDirectory(const std::string& dir, const std::string& part) {
  std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(dir.empty() ? "." : dir.c_str()), ::closedir);
  if (!stream) return {};
  const std::string wanted = UpperCase(part);
  std::vector<std::string> matches;
  while (const dirent* entry = ::readdir(stream.get())) {
    std::string candidate = entry->d_name;
    if (candidate.size() == part.size() && UpperCase(candidate) == wanted) matches.push_back(candidate);
  }
  if (matches.empty()) return {};
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string ResolveFileName(const std::string& name) {
  if (name.empty() || Exists(name)) return name;
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  std::string resolved;
  std::size_t at = 0;
  if (path.front() == '/') {
    resolved = "/";
    at = 1;
  }
  while (at <= path.size()) {
    std::size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(at, slash - at);
    at = slash + 1;
    if (part.empty()) continue;
    const std::string prefix = resolved.empty() || resolved.back() == '/' ? resolved : resolved + "/";
    if (part == "." || part == ".." || Exists(prefix + part)) {
      resolved = prefix + part;
      continue;
    }
    std::string match = MatchInDirectory(resolved, part);
    if (match.empty()) return name;
    resolved = prefix + match;
  }
  return Exists(resolved) ? resolved : name;
}

bool EntryExists(const std::string& name) { return !name.empty() && Exists(ResolveFileName(name)); }

}  // namespace platform

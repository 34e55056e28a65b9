/*
 * Finds the entry a name refers to, trying the cheapest reading first. Resolve passes the name to
 * ResolveAnyCase as written and, if that fails and it has high bytes, once more converted to
 * UTF-8. ResolveAnyCase walks the path part by part and lists a folder only where a part has no
 * exact match. Those listings stay in folders_ for the life of the FileLookup, so entries made
 * later are missed by the caseless match.
 */
#include "platform/FileNames.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/CodePage1252.h"
#include "platform/FolderEntries.h"

namespace platform {

namespace {

// The cast matters where plain char is signed: byte 0xE4 would otherwise compare as -28.
bool HasHighBytes(const std::string& name) {
  return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::unordered_map<std::string, std::string> ReadFolder(const std::string& dir, SysCalls& sys) {
  std::unordered_map<std::string, std::string> byUpperName;
  for (std::string& name : FolderEntryNames(dir, sys)) {
    auto [at, added] = byUpperName.try_emplace(UpperCase(name), name);
    // try_emplace got a copy, so name is still whole here. Wall.bmp and WALL.BMP share one key,
    // and WALL.BMP wins in either order because 'A' sorts before 'a'.
    if (!added && name < at->second) at->second = std::move(name);
  }
  return byUpperName;
}

}  // namespace

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool FileLookup::EntryAt(const std::string& path) const {
  struct stat info;
  return sys_->Stat(path.c_str(), &info) == 0 || sys_->Lstat(path.c_str(), &info) == 0;
}

const std::string& FileLookup::MatchInDirectory(const std::string& dir, const std::string& part) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  auto folder = folders_.find(dir);
  if (folder == folders_.end()) folder = folders_.emplace(dir, ReadFolder(dir, *sys_)).first;
  const auto match = folder->second.find(UpperCase(part));
  return match == folder->second.end() ? kNone : match->second;
}

bool FileLookup::ResolveAnyCase(const std::string& name, std::string& found) {
  if (EntryAt(name)) {
    found = name;
    return true;
  }
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  std::string resolved;
  std::size_t at = 0;
  if (path.front() == '/') {
    resolved = "/";
    at = 1;
  }
  // The last part sets at to size + 1, which ends the loop: for "a/b", at goes 0, 2, 4.
  while (at <= path.size()) {
    std::size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(at, slash - at);
    at = slash + 1;
    if (part.empty()) continue;
    const std::string prefix = resolved.empty() || resolved.back() == '/' ? resolved : resolved + "/";
    if (part == "." || part == ".." || EntryAt(prefix + part)) {
      resolved = prefix + part;
      continue;
    }
    const std::string& match = MatchInDirectory(resolved, part);
    if (match.empty()) return false;
    resolved = prefix + match;
  }
  // Needed because "." and ".." were taken unchecked, and a cached listing may name an entry that
  // has since gone.
  if (!EntryAt(resolved)) return false;
  found = std::move(resolved);
  return true;
}

std::string FileLookup::Resolve(const std::string& name) {
  if (name.empty()) return name;
  std::string found;
  if (ResolveAnyCase(name, found)) return found;
  if (HasHighBytes(name) && ResolveAnyCase(CodePage1252ToUtf8(name), found)) return found;
  return name;
}

bool FileLookup::Exists(const std::string& name) { return !name.empty() && EntryAt(Resolve(name)); }

std::string ResolveFileName(const std::string& name, SysCalls& sys) { return FileLookup(sys).Resolve(name); }

std::string CurrentDirectory() {
  std::unique_ptr<char, void (*)(void*)> path(::getcwd(nullptr, 0), std::free);
  return path ? std::string(path.get()) : std::string();
}

bool EntryExists(const std::string& name, SysCalls& sys) { return FileLookup(sys).Exists(name); }

}  // namespace platform

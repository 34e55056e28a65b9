// Names that come from data files. They are used as written, relative to the
// current directory; when that names nothing, a name written for the old
// platform still works: `\` separates directories and each part of the name
// matches without regard to case. A name that still names nothing and holds
// bytes past ASCII is tried once more as its code page 1252 text in UTF-8,
// the same way: the old platform wrote `W\xe4LL.BMP` for what is `WäLL.BMP`
// here.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/SysCalls.h"

namespace platform {

// One pass of lookups, such as the lines of one level list: each folder is
// read at most once, however many names are looked up in it. The folders
// are taken as they were when first read.
class FileLookup {
 public:
  explicit FileLookup(SysCalls& sys = RealSysCalls()) : sys_(&sys) {}
  // The name of an existing entry that `name` refers to, or `name` unchanged.
  std::string Resolve(const std::string& name);
  // Whether a directory entry of that name exists, of any kind (directories,
  // hidden and read-only entries, and links that lead nowhere count).
  bool Exists(const std::string& name);

 private:
  bool ResolveAnyCase(const std::string& name, std::string& found);
  // An entry of any kind: a link counts even when what it leads to does not.
  bool EntryAt(const std::string& path) const;
  // The entry of `dir` whose name equals `part` without regard to case, the
  // first in byte order when several do; empty when none does.
  const std::string& MatchInDirectory(const std::string& dir, const std::string& part);

  SysCalls* sys_;
  // For each folder read: its entries, keyed by their upper-cased names.
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> folders_;
};

// A lookup of its own, for a single name.
std::string ResolveFileName(const std::string& name, SysCalls& sys = RealSysCalls());
bool EntryExists(const std::string& name, SysCalls& sys = RealSysCalls());

// The current directory as the bytes the file system holds, whatever they
// are; empty when it cannot be told.
std::string CurrentDirectory();

// Upper-cases a-z only, as the old platform did; every other byte is kept.
std::string UpperCase(std::string text);

}  // namespace platform

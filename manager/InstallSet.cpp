#include "manager/InstallSet.h"

#include <cstdint>
#include <span>

#include "platform/ByteFile.h"
#include "platform/IoError.h"
#include "platform/SafeWrite.h"

namespace woolart {

namespace {

std::string BaseNameOf(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

bool EndsInSeparator(const std::string& path) { return !path.empty() && (path.back() == '/' || path.back() == '\\'); }

// gfx.dat is the one file the manager writes: a link there is replaced
// rather than followed, since writing through it would overwrite another set;
// a device or a pipe there is no set and is left alone; and a read-only
// gfx.dat is refused, as the old program, which opened it for writing, was.
platform::WriteRules GfxDatRules() {
  platform::WriteRules rules;
  rules.replaceLink = true;
  rules.refuseNonRegular = true;
  rules.refuseReadOnly = true;
  return rules;
}

}  // namespace

std::string FileInDirectory(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  return EndsInSeparator(directory) ? directory + name : directory + '/' + name;
}

EmptySetError::EmptySetError(const std::string& setFile)
    : platform::Error("The graphics set file " + BaseNameOf(setFile) + " is empty and was not installed",
                      platform::kNoIoCode, setFile, "it is empty") {}

void InstallSetFile(const std::string& setFile, const std::string& gfxDat, platform::SysCalls& sys) {
  platform::ByteFile source(setFile, platform::OpenMode::kRead, sys);
  std::uint8_t chunk[4096];
  std::size_t got = source.Read(chunk);
  if (got == 0) throw EmptySetError(setFile);
  platform::SafeWriter copy(gfxDat, GfxDatRules(), sys);
  std::size_t copied = 0;
  do {
    // A set is a data file like any other: one that never ends would fill the disk.
    if ((copied += got) > platform::kMaxDataFileBytes)
      throw platform::IoError(platform::kFileTooLarge, setFile, platform::TooLargeText(platform::kMaxDataFileBytes));
    copy.Write(std::span<const std::uint8_t>(chunk, got));
  } while ((got = source.Read(chunk)) != 0);
  source.Close();
  copy.Commit();
}

}  // namespace woolart

/*
 * Finds the user's home and settings folders from the environment, falling back on the password
 * database for the home.
 */
#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace platform {

namespace {

std::string HomeInThePasswordDatabase() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no limit to suggest.
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry is no error: the call returns 0 and leaves found null.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  // pw_dir points into the local buffer, so the text is copied out.
  return found->pw_dir != nullptr ? std::string(found->pw_dir) : std::string();
}

}  // namespace

std::string HomeFolder(const Environment& env) {
  const char* home = env("HOME");
  if (home != nullptr && *home != '\0') return home;
  return HomeInThePasswordDatabase();
}

std::string ConfigHome(const Environment& env) {
  const char* config = env("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return config;
  const std::string home = HomeFolder(env);
  return home.empty() ? std::string() : home + "/.config";
}

}  // namespace platform

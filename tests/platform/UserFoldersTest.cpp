/*
 * Checks where the config and home folders are looked for, with variables from a map in place of
 * the real environment. XDG_CONFIG_HOME counts when it is absolute; otherwise .config under HOME
 * is used, and with HOME missing or empty, the folder in the user database.
 */
#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

platform::Environment Env(const std::map<std::string, std::string>& variables) {
  // The map is captured by value, so the pointers handed out stay good as long as the callable
  // that gave them.
  return [variables](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
}

TEST(UserFoldersTest, ARelativeConfigFolderIsIgnoredAndAMissingHomeIsLookedUp) {
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  // Copied at once, since getpwuid may reuse its record on a later call.
  const std::string database = user->pw_dir;
  struct Case {
    std::map<std::string, std::string> env;
    std::string config;
  };
  const Case cases[] = {
      {{{"HOME", "/home/p"}}, "/home/p/.config"},
      {{{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "/elsewhere/config"}}, "/elsewhere/config"},
      // Relative, it would be taken from wherever the game was started.
      {{{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "config"}}, "/home/p/.config"},
      {{{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "./config"}}, "/home/p/.config"},
      {{{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", ""}}, "/home/p/.config"},
      {{}, database + "/.config"},
      {{{"HOME", ""}}, database + "/.config"},
      {{{"XDG_CONFIG_HOME", "/elsewhere/config"}}, "/elsewhere/config"},
  };
  for (const Case& c : cases) {
    std::string described;
    for (const auto& [name, value] : c.env) described += name + "='" + value + "' ";
    EXPECT_EQ(platform::ConfigHome(Env(c.env)), c.config) << described;
  }
  EXPECT_EQ(platform::HomeFolder(Env({})), database);
}

}  // namespace

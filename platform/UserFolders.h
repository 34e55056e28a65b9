// The folders of the user's own files, as the XDG base directory
// rules place them.
#pragma once

#include <string>

#include "platform/Environment.h"

namespace platform {

// $HOME, or the user's home in the password database when HOME is unset or
// empty (a program started by a service, or by `env -i`); empty when neither
// knows one.
std::string HomeFolder(const Environment& env = ProcessEnvironment());

// $XDG_CONFIG_HOME when it is an absolute path, else the home's .config. A
// relative one is ignored, as the XDG Base Directory rules say: it would put the
// user's settings wherever the program happened to be started. Empty when no
// home is known.
std::string ConfigHome(const Environment& env = ProcessEnvironment());

}  // namespace platform

#include "platform/qt/DisplayCheck.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

struct QtOption {
  std::string_view name;  // with one leading dash; Qt takes two as well
  bool takesValue;
};

// The options QGuiApplication, QApplication and the X11 platform take out of
// the command line before the program sees it.
constexpr std::array kQtOptions{
    QtOption{"-platform", true},
    QtOption{"-platformpluginpath", true},
    QtOption{"-platformtheme", true},
    QtOption{"-plugin", true},
    QtOption{"-qwindowgeometry", true},
    QtOption{"-qwindowicon", true},
    QtOption{"-qwindowtitle", true},
    QtOption{"-geometry", true},
    QtOption{"-title", true},
    QtOption{"-icon", true},
    QtOption{"-session", true},
    QtOption{"-display", true},
    QtOption{"-name", true},
    QtOption{"-visual", true},
    QtOption{"-style", true},
    QtOption{"-stylesheet", true},
    QtOption{"-reverse", false},
    QtOption{"-testability", false},
    QtOption{"-widgetcount", false},
    QtOption{"-sync", false},
    QtOption{"-nograb", false},
    QtOption{"-dograb", false},
    QtOption{"-qmljsdebugger", false},
};

// The options also written as -NAME=VALUE.
constexpr std::array<std::string_view, 4> kJoinedQtOptions{"-style=", "-stylesheet=", "-session=", "-qmljsdebugger="};

std::string_view OneDash(std::string_view argument) {
  return argument.starts_with("--") ? argument.substr(1) : argument;
}

const QtOption* QtOptionNamed(std::string_view argument) {
  for (const QtOption& option : kQtOptions)
    if (OneDash(argument) == option.name) return &option;
  return nullptr;
}

bool IsJoinedQtOption(std::string_view argument) {
  for (std::string_view prefix : kJoinedQtOptions)
    if (OneDash(argument).starts_with(prefix)) return true;
  return false;
}

// The value of the last -NAME VALUE among the arguments, as Qt takes it.
std::optional<std::string> OptionValue(std::span<char* const> arguments, std::string_view name) {
  std::optional<std::string> value;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const QtOption* option = QtOptionNamed(arguments[i]);
    if (option == nullptr || !option->takesValue) continue;
    if (i + 1 < arguments.size() && option->name == name) value = arguments[i + 1];
    ++i;
  }
  return value;
}

std::string Variable(const Environment& env, const char* name) {
  const char* value = env(name);
  return value == nullptr ? std::string() : std::string(value);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The platforms Qt tries in turn, without their options: as named, or those
// Qt picks for a desktop session (X11 last, as its default).
std::vector<std::string> Platforms(std::span<char* const> arguments, const Environment& env) {
  std::string named = OptionValue(arguments, "-platform").value_or(Variable(env, "QT_QPA_PLATFORM"));
  if (named.empty()) {
    const bool wayland = env("WAYLAND_DISPLAY") != nullptr || Variable(env, "XDG_SESSION_TYPE") == "wayland";
    named = wayland ? "wayland;xcb" : "xcb";
  }
  std::vector<std::string> platforms;
  for (const std::string& entry : Split(named, ';'))
    if (!entry.empty()) platforms.push_back(entry.substr(0, entry.find(':')));
  return platforms;
}

// A connection that is made is closed at once: the question is only whether
// the server is there.
bool Connects(const sockaddr* address, socklen_t length) {
  const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  bool made = ::connect(fd, address, length) == 0;
  if (!made && errno == EINPROGRESS) {
    // A display across the network may be slow to answer, not for ever.
    constexpr int kNetworkWaitMs = 5000;
    pollfd waiting{fd, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof error;
    made = ::poll(&waiting, 1, kNetworkWaitMs) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
           error == 0;
  }
  ::close(fd);
  return made;
}

// A local socket by its path, or in the abstract name space when `abstract`.
bool ConnectsLocally(const std::string& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t skip = abstract ? 1 : 0;
  if (path.size() + skip >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + skip, path.data(), path.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + skip + path.size() + (abstract ? 0 : 1));
  return Connects(reinterpret_cast<const sockaddr*>(&address), length);
}

bool ConnectsOverTheNetwork(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool made = false;
  for (const addrinfo* a = found; a != nullptr && !made; a = a->ai_next) made = Connects(a->ai_addr, a->ai_addrlen);
  ::freeaddrinfo(found);
  return made;
}

// An X11 display as libxcb reads its name: [PROTOCOL/][HOST]:NUMBER[.SCREEN],
// the local socket when there is no host (or it is "unix"), TCP otherwise;
// a name it cannot read opens nothing. A protocol it does not know is left
// to Qt to judge.
bool XDisplayAnswers(const std::string& name) {
  const std::size_t colon = name.rfind(':');
  if (colon == std::string::npos) return false;
  std::string host = name.substr(0, colon);
  const std::string number = name.substr(colon + 1, name.find('.', colon) - colon - 1);
  char* end = nullptr;
  const long display = std::strtol(number.c_str(), &end, 10);
  if (number.empty() || *end != '\0' || display < 0 || display > 65535 - 6000) return false;
  std::string protocol;
  if (const std::size_t slash = host.find('/'); slash != std::string::npos && host.front() != '/') {
    protocol = host.substr(0, slash);
    host = host.substr(slash + 1);
  }
  if (!host.empty() && host.front() == '/') return ConnectsLocally(host, false);
  if (protocol == "unix" || host.empty() || host == "unix") {
    const std::string socket = "/tmp/.X11-unix/X" + number;
    return ConnectsLocally(socket, true) || ConnectsLocally(socket, false);
  }
  if (!protocol.empty() && protocol != "tcp" && protocol != "inet" && protocol != "inet6") return true;
  return ConnectsOverTheNetwork(host, 6000 + static_cast<int>(display));
}

// The compositor's socket as libwayland-client finds it.
bool WaylandDisplayAnswers(const std::string& name, const Environment& env) {
  if (name.front() == '/') return ConnectsLocally(name, false);
  const std::string runtime = Variable(env, "XDG_RUNTIME_DIR");
  return !runtime.empty() && ConnectsLocally(runtime + "/" + name, false);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " or ") + name;
  return text;
}

}  // namespace

std::vector<char*> WithoutWindowSystemOptions(std::span<char* const> arguments) {
  std::vector<char*> rest;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (const QtOption* option = QtOptionNamed(arguments[i])) {
      if (option->takesValue) ++i;
      continue;
    }
    if (!IsJoinedQtOption(arguments[i])) rest.push_back(arguments[i]);
  }
  return rest;
}

std::optional<std::string> UnreachableDisplay(std::span<char* const> arguments, const Environment& env) {
  std::vector<std::string> tried;
  for (const std::string& platform : Platforms(arguments, env)) {
    if (platform.starts_with("xcb")) {
      const std::string name = OptionValue(arguments, "-display").value_or(Variable(env, "DISPLAY"));
      if (!name.empty() && XDisplayAnswers(name)) return std::nullopt;
      if (!name.empty()) tried.push_back(name);
    } else if (platform.starts_with("wayland")) {
      // A compositor that started us may hand over its connection instead.
      if (env("WAYLAND_SOCKET") != nullptr) return std::nullopt;
      const std::string name = env("WAYLAND_DISPLAY") != nullptr ? Variable(env, "WAYLAND_DISPLAY") : "wayland-0";
      if (!name.empty() && WaylandDisplayAnswers(name, env)) return std::nullopt;
      if (!name.empty()) tried.push_back(name);
    } else {
      return std::nullopt;
    }
  }
  return Joined(tried);
}

std::optional<int> RefuseBeforeTheWindowSystem(std::span<char* const> arguments, std::string_view program,
                                               const ProgramTexts& texts, std::ostream& err, const Environment& env) {
  if (const std::optional<int> code = RefuseArguments(WithoutWindowSystemOptions(arguments), texts, err)) return code;
  const std::optional<std::string> display = UnreachableDisplay(arguments, env);
  if (!display) return std::nullopt;
  err << program << ": cannot open the display" << (display->empty() ? "" : " " + *display)
      << ": set DISPLAY or WAYLAND_DISPLAY\n"
      << std::flush;
  return 1;
}

}  // namespace platform

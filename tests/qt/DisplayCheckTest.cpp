// The look for a display before Qt opens one, against servers of the test's
// own: an X11 display is a listening socket in the abstract name space where
// libxcb looks, a Wayland compositor one in a runtime folder of the test's.
// (No server at all is the programs' test: tools/MachineLimitsTest.cpp.)
#include "platform/qt/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestFiles.h"

namespace {

// Listens until it goes; an empty name makes none.
class Listener {
 public:
  Listener(const std::string& name, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t skip = abstract ? 1 : 0;
    std::memcpy(address.sun_path + skip, name.data(), name.size());
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + skip + name.size());
    EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length), 0) << name;
    EXPECT_EQ(::listen(fd_, 4), 0);
  }
  ~Listener() { ::close(fd_); }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  int fd_ = -1;
};

class DisplayCheckTest : public testing::Test {
 protected:
  platform::Environment Env(std::map<std::string, std::string> variables) {
    variables.emplace("XDG_RUNTIME_DIR", runtime.path().string());
    return [kept = std::move(variables)](const char* name) -> const char* {
      const auto found = kept.find(name);
      return found == kept.end() ? nullptr : found->second.c_str();
    };
  }

  // A number well above what a desktop or a test's Xvfb takes.
  const std::string x = std::to_string(40000 + ::getpid() % 10000);
  testing_support::TempDir runtime;
  Listener xServer{"/tmp/.X11-unix/X" + x, true};
  Listener compositor{runtime / "wayland-test", false};
};

TEST_F(DisplayCheckTest, ADisplayThatAnswersLetsTheProgramGoOn) {
  struct Case {
    std::map<std::string, std::string> env;
    std::vector<std::string> arguments;
    std::optional<std::string> unreachable;
  };
  const std::string none = ":59000";
  const Case cases[] = {
      {{{"DISPLAY", ":" + x}}, {}, std::nullopt},
      {{{"DISPLAY", ":" + x + ".0"}}, {}, std::nullopt},
      {{{"DISPLAY", "unix:" + x}}, {}, std::nullopt},
      {{{"DISPLAY", none}}, {"-display", ":" + x}, std::nullopt},
      {{{"DISPLAY", ":" + x}}, {"--display", none}, none},
      {{{"WAYLAND_DISPLAY", "wayland-test"}}, {}, std::nullopt},
      {{{"WAYLAND_DISPLAY", runtime / "wayland-test"}}, {}, std::nullopt},
      {{{"WAYLAND_DISPLAY", "wayland-gone"}, {"DISPLAY", ":" + x}}, {}, std::nullopt},
      {{{"WAYLAND_DISPLAY", "wayland-test"}, {"DISPLAY", none}}, {}, std::nullopt},
      // Named, the platform is the only one Qt tries.
      {{{"WAYLAND_DISPLAY", "wayland-test"}, {"QT_QPA_PLATFORM", "xcb"}}, {}, ""},
      {{{"DISPLAY", ":" + x}, {"QT_QPA_PLATFORM", "wayland"}}, {}, "wayland-0"},
      {{{"DISPLAY", ":" + x}}, {"-platform", "wayland-egl"}, "wayland-0"},
      {{{"DISPLAY", none}, {"QT_QPA_PLATFORM", "xcb;wayland"}, {"WAYLAND_DISPLAY", "wayland-test"}}, {}, std::nullopt},
      // Qt draws elsewhere: nothing to look for.
      {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, std::nullopt},
      {{{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "offscreen:size=640x480"}, std::nullopt},
      {{{"QT_QPA_PLATFORM", "vnc"}}, {}, std::nullopt},
      // A compositor that hands over its connection.
      {{{"WAYLAND_SOCKET", "3"}, {"QT_QPA_PLATFORM", "wayland"}}, {}, std::nullopt},
      // Wayland only in a Wayland session, as Qt picks it.
      {{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", none}}, {}, "wayland-0 or " + none},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = c.arguments;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    std::string described;
    for (const auto& [name, value] : c.env) described += name + "=" + value + " ";
    for (const std::string& word : c.arguments) described += word + " ";
    EXPECT_EQ(platform::UnreachableDisplay(arguments, Env(c.env)), c.unreachable) << described;
  }
}

TEST(WindowSystemOptionsTest, QtsOwnOptionsAndTheirValuesAreLeftOut) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {{"-style", "Fusion", "--frobnicate"}, {"--frobnicate"}},
      {{"--platform", "xcb", "level01.lvl"}, {"level01.lvl"}},
      {{"-style=Fusion", "-stylesheet=a.qss", "-reverse", "-qmljsdebugger=port:1234", "-session", "s"}, {}},
      {{"-display", ":1", "-geometry", "300x300", "-name", "w", "-title", "t", "-sync"}, {}},
      {{"-platform"}, {}},
      {{"-styles", "x", "-"}, {"-styles", "x", "-"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = c.arguments;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    std::vector<std::string> left;
    for (const char* word : platform::WithoutWindowSystemOptions(arguments)) left.emplace_back(word);
    EXPECT_EQ(left, c.left) << (c.arguments.empty() ? "" : c.arguments.front());
  }
}

}  // namespace

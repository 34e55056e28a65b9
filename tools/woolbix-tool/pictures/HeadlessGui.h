// Qt loads and draws the pictures, and it wants an application object for
// that; the tool never shows a window, so it asks for no display either.
#pragma once

#include <array>
#include <memory>
#include <string>

class QGuiApplication;

namespace tool {

class HeadlessGui {
 public:
  // Makes an application on the offscreen platform unless one exists
  // already (a test's, for instance), which is then used as it is.
  HeadlessGui();
  ~HeadlessGui();
  HeadlessGui(const HeadlessGui&) = delete;
  HeadlessGui& operator=(const HeadlessGui&) = delete;

 private:
  // Qt keeps referring to the arguments for as long as the application lives.
  std::array<std::string, 3> words_{"woolbix-tool", "-platform", "offscreen"};
  std::array<char*, 4> argv_{};
  int argc_ = 3;
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace tool

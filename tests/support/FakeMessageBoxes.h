// The tests' one fake of the message boxes: every box is answered at once and
// recorded. For a death test the box is written to standard error as well,
// "[caption|text|stop]" with what `tell` adds before the closing bracket, so
// that the surviving test can read it from the ended program's output.
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/qt/MessageBoxes.h"

namespace testing_support {

struct ShownBox {
  QString caption;
  QString text;
  platform::BoxIcon icon;
  bool operator==(const ShownBox&) const = default;
};

inline void PrintTo(const ShownBox& box, std::ostream* out) {
  *out << "box " << static_cast<int>(box.icon) << ' ' << box.caption.toStdString() << ": " << box.text.toStdString();
}

class FakeMessageBoxes final : public platform::MessageBoxes {
 public:
  void Show(QWidget*, const QString& caption, const QString& text, platform::BoxIcon icon) override {
    shown.push_back({caption, text, icon});
    if (print)
      std::fprintf(stderr, "[%s|%s|%s%s]", qPrintable(caption), qPrintable(text),
                   icon == platform::BoxIcon::Stop ? "stop" : "other", tell ? tell().c_str() : "");
    if (onShow) onShow();
  }

  bool Ask(QWidget*, const QString& caption, const QString& text, const QString&, platform::BoxIcon icon) override {
    asked.push_back({caption, text, icon});
    return answer;
  }

  std::vector<ShownBox> shown;
  // The questions, apart from the boxes that only tell, and what every one
  // of them is answered.
  std::vector<ShownBox> asked;
  bool answer = false;
  // Runs while the box is up, as if the user did something before OK.
  std::function<void()> onShow;
  bool print = false;
  std::function<std::string()> tell;
};

// "|windows shown: N", the windows up when a box came.
inline std::string WindowsShown() {
  int shown = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) shown += window->isVisible() ? 1 : 0;
  return "|windows shown: " + std::to_string(shown);
}

// The boxes of a death test of the game's start-up in a folder of its own,
// the current directory: each box is written out with the windows up by then
// (and what alsoTell adds), and the folder is removed after, as the ended
// program would leave it behind otherwise.
inline FakeMessageBoxes StartUpDeathBoxes(std::function<std::string()> alsoTell = {}) {
  FakeMessageBoxes boxes;
  boxes.print = true;
  boxes.tell = [alsoTell] { return WindowsShown() + (alsoTell ? alsoTell() : std::string()); };
  boxes.onShow = [] {
    const std::filesystem::path folder = std::filesystem::current_path();
    std::error_code ignored;
    std::filesystem::current_path(folder.parent_path(), ignored);
    std::filesystem::remove_all(folder, ignored);
  };
  return boxes;
}

}  // namespace testing_support

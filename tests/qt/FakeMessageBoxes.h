// Message boxes answered at once, for window tests: every box is recorded.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/qt/MessageBoxes.h"

namespace testing_support {

struct ShownBox {
  QString caption;
  QString text;
  platform::BoxIcon icon;
};

class FakeMessageBoxes final : public platform::MessageBoxes {
 public:
  void Show(QWidget*, const QString& caption, const QString& text, platform::BoxIcon icon) override {
    shown.push_back({caption, text, icon});
    if (onShow) onShow();
  }

  bool Ask(QWidget*, const QString& caption, const QString& text, const QString&, platform::BoxIcon icon) override {
    shown.push_back({caption, text, icon});
    return answer;
  }

  std::vector<ShownBox> shown;
  // What every question is answered.
  bool answer = false;
  // Runs while the box is up, as if the user did something before OK.
  std::function<void()> onShow;
};

}  // namespace testing_support

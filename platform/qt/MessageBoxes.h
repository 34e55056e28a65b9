// Every modal message box of both programs goes through this seam, so that a
// window under test can answer its boxes with a fake instead of a person.
#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class BoxIcon { Stop, Warning, Information };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // One OK button, modal; returns when the box has been dismissed.
  virtual void Show(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) = 0;
  // A question with two buttons, `accept` and Cancel; true when `accept` was
  // pressed. A seam that cannot ask shows the text and takes it as Cancel.
  virtual bool Ask(QWidget* parent, const QString& caption, const QString& text, const QString& /*accept*/,
                   BoxIcon icon) {
    Show(parent, caption, text, icon);
    return false;
  }
};

class RealMessageBoxes final : public MessageBoxes {
 public:
  void Show(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) override;
  bool Ask(QWidget* parent, const QString& caption, const QString& text, const QString& accept, BoxIcon icon) override;
};

}  // namespace platform

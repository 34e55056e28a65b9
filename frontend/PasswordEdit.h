// The title screen's password box: a one-line edit box whose text is not
// selected when the focus comes to it, and which answers a double-click.
#pragma once

#include <functional>

#include <QLineEdit>

namespace frontend {

class PasswordEdit final : public QLineEdit {
 public:
  explicit PasswordEdit(QWidget* parent) : QLineEdit(parent) {}
  std::function<void()> OnDblClick;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace frontend

#include "frontend/PasswordEdit.h"

#include <QFocusEvent>

namespace frontend {

void PasswordEdit::focusInEvent(QFocusEvent* event) {
  const int cursor = cursorPosition();
  QLineEdit::focusInEvent(event);
  // Qt selects the whole text when the focus comes by Tab; the old box left
  // it as it was, so that typing adds to the text instead of replacing it.
  if (hasSelectedText()) {
    deselect();
    setCursorPosition(cursor);
  }
}

void PasswordEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (OnDblClick) OnDblClick();
}

}  // namespace frontend

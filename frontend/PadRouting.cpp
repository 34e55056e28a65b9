#include "frontend/PadRouting.h"

#include <QApplication>
#include <QKeyEvent>

#include "frontend/Unit1.h"

namespace frontend {

namespace {

int PadKeyCode(PadAction action) {
  switch (action) {
    case PadAction::Left: return Qt::Key_Left;
    case PadAction::Up: return Qt::Key_Up;
    case PadAction::Right: return Qt::Key_Right;
    case PadAction::Down: return Qt::Key_Down;
    case PadAction::Enter: return Qt::Key_Return;
    case PadAction::Escape: return Qt::Key_Escape;
    case PadAction::ToggleFullscreen:
    case PadAction::Pause:
    case PadAction::Restart: break;
  }
  return 0;
}

}  // namespace

void PressPad(TForm1& form, const PadKey& key) {
  QWidget* active = QApplication::activeWindow();
  QWidget* window = active != nullptr ? active : &form;
  // The window's own, which go to no control: with a box up they are let go.
  switch (key.Action) {
    case PadAction::ToggleFullscreen:
      if (window == &form) form.Guarded([&form] { form.Scaled().ToggleFullScreen(); });
      return;
    case PadAction::Pause:
      if (window == &form) form.Guarded([&form] { form.Aids().TogglePause(); });
      return;
    case PadAction::Restart:
      if (window == &form) form.Guarded([&form] { form.Aids().Restart(); });
      return;
    default: break;
  }
  QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
  const int code = PadKeyCode(key.Action);
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(), key.Repeat);
  QCoreApplication::sendEvent(target, &press);
  // The release goes where the press went, even if the press moved the focus.
  QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(), key.Repeat);
  QCoreApplication::sendEvent(target, &release);
}

}  // namespace frontend

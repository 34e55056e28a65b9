#include "platform/qt/FatalError.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void FatalError(MessageBoxes& boxes, QWidget* parent, const QString& text) {
  boxes.Show(parent, QStringLiteral("Error"), text, BoxIcon::Stop);
  EndProgramNow(0);
}

void EndProgramNow(int code) {
  // Static destructors and atexit handlers would run while the application
  // object, its windows and the audio thread are still alive; skipping them
  // is what "at once" means. Output already written is flushed first.
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace platform

#include "platform/qt/EventPump.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

void ProcessEventsExceptInput() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace platform

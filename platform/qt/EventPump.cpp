/*
 * Runs one round of event delivery under a temporary application-wide filter that discards input.
 */
#include "platform/qt/EventPump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>

namespace platform {

namespace {

class InputFilter final : public QObject {
 protected:
  // Returning true ends delivery here, before the receiver sees the event; paint, timer and close
  // events pass.
  bool eventFilter(QObject*, QEvent* event) override { return event->isInputEvent(); }
};

}  // namespace

void ProcessEventsExceptInput() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  InputFilter filter;
  application->installEventFilter(&filter);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  application->removeEventFilter(&filter);
}

}  // namespace platform

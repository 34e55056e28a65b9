/*
 * Checks that the pump used during a wait still delivers paint events but discards key presses. A
 * widget counts what reaches it, and each test queues one kind of event, pumps and reads the
 * counter.
 */
#include "platform/qt/EventPump.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class CountingWidget final : public QWidget {
 public:
  int paints = 0;
  int keys = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

TEST(EventPumpTest, AWaitingWindowIsStillPainted) {
  CountingWidget widget;
  widget.resize(100, 100);
  widget.show();
  QApplication::processEvents();
  // Showing the window may already have painted it, so only paints beyond this count prove
  // anything.
  const int before = widget.paints;

  widget.update();
  platform::ProcessEventsExceptInput();
  EXPECT_GT(widget.paints, before);
}

// Dropped, not kept for later: a key pressed during the wait does nothing after it either.
TEST(EventPumpTest, KeysPressedWhileWaitingAreDropped) {
  CountingWidget widget;
  widget.show();
  // The event queue takes ownership of the posted event, so nothing here deletes it.
  QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
  platform::ProcessEventsExceptInput();
  // An ordinary pump would deliver a key that had only been held back.
  QApplication::processEvents();
  EXPECT_EQ(widget.keys, 0);
}

}  // namespace

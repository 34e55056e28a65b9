#include "platform/qt/EventPump.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class CountingWidget final : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(EventPumpTest, AWaitingWindowIsStillPainted) {
  CountingWidget widget;
  widget.resize(100, 100);
  widget.show();
  QApplication::processEvents();
  const int before = widget.paints;

  widget.update();
  platform::ProcessEventsExceptInput();
  EXPECT_GT(widget.paints, before);
}

}  // namespace

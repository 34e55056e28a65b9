// Work that can wait until the window is on the screen: it runs once, from
// the event loop, after the window's first paint and the rest of that
// repaint (its controls, the flush to the screen) are over.
#pragma once

#include <functional>
#include <utility>

#include <QEvent>
#include <QObject>
#include <QTimer>

namespace frontend {

class AfterFirstPaint final : public QObject {
 public:
  AfterFirstPaint(QObject& window, std::function<void()> work) : work_(std::move(work)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && work_) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [work = std::exchange(work_, {})] { work(); });
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace frontend

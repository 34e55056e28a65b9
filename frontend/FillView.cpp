#include "frontend/FillView.h"

#include <algorithm>
#include <cmath>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

namespace frontend {

QRect FilledRect(const QSize& area, const QSize& content) {
  if (content.isEmpty() || area.isEmpty()) return {};
  const double scale = std::min(static_cast<double>(area.width()) / content.width(),
                                static_cast<double>(area.height()) / content.height());
  const QSize size(std::min(area.width(), static_cast<int>(std::lround(content.width() * scale))),
                   std::min(area.height(), static_cast<int>(std::lround(content.height() * scale))));
  return {QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

// --- The picture ------------------------------------------------------------

SharpScale::SharpScale(QWidget& content) : QGraphicsEffect(&content), content_(content) {}

void SharpScale::Show(int factor, int above, const QRect& target) {
  factor_ = std::max(1, factor);
  above_ = std::max(factor_ + 1, above);
  target_ = target;
  updateBoundingRect();
  update();
}

// Qt keeps the repaint of a control within this: all of the window, as a
// control's own place says nothing of where it lands once scaled.
QRectF SharpScale::boundingRectFor(const QRectF&) const {
  const QWidget* window = content_.parentWidget();
  return window != nullptr ? QRectF(window->rect()) : QRectF(target_);
}

// Qt repaints only the part of the content that changed, at its own place;
// once scaled it lands elsewhere, so a partial repaint is followed at once by
// a whole one (made again: the content may have changed in between).
void SharpScale::draw(QPainter* painter) {
  const QRegion clip = painter->paintEngine()->systemClip();
  const QRect onDevice = painter->deviceTransform().mapRect(QRectF(target_)).toAlignedRect();
  const bool whole = clip.isEmpty() || QRegion(onDevice).subtracted(clip).isEmpty();
  Enlarge(painter->device()->devicePixelRatioF());
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(QRectF(target_), enlarged_);
  painter->restore();
  // One whole repaint is asked for, never a chain of them.
  const bool askedFor = wholeAskedFor_;
  wholeAskedFor_ = false;
  if (whole || askedFor) return;
  wholeAskedFor_ = true;
  QMetaObject::invokeMethod(
      &content_,
      [content = QPointer<QWidget>(&content_)] {
        if (content != nullptr) content->update();
      },
      Qt::QueuedConnection);
}

void SharpScale::Enlarge(double ratio) {
  const int above = above_;
  // The content is its own size times the zoom: this is exact.
  const QSize size = content_.size() * above / factor_;
  const QSize pixels(static_cast<int>(std::lround(size.width() * ratio)),
                     static_cast<int>(std::lround(size.height() * ratio)));
  if (enlarged_.size() != pixels) enlarged_ = QImage(pixels, QImage::Format_RGB32);
  enlarged_.setDevicePixelRatio(ratio);
  // Without smoothing each picture pixel, a block of `factor_` pixels at the
  // content's zoom, becomes a whole block of `above` pixels; the text is
  // laid out again at the larger size.
  QPainter onto(&enlarged_);
  const double up = static_cast<double>(above) / factor_;
  onto.scale(up, up);
  content_.render(&onto, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

// --- The mouse --------------------------------------------------------------

ScaledMouse::ScaledMouse(QWidget& window, QWidget& content) : QWidget(&window), content_(content) {
  setMouseTracking(true);  // the painted controls set the cursor as it moves
  hide();
}

void ScaledMouse::Show(const QRect& shown) {
  shown_ = shown;
  setGeometry(QRect(QPoint(0, 0), parentWidget()->size()));
  raise();
  show();
}

QPointF ScaledMouse::OnContent(const QPointF& at) const {
  if (shown_.isEmpty()) return {};
  const double scale = static_cast<double>(content_.width()) / shown_.width();
  return (at - QPointF(shown_.topLeft())) * scale;
}

void ScaledMouse::mouseReleaseEvent(QMouseEvent* event) {
  Carry(event);
  if (event->buttons() == Qt::NoButton) pressed_ = nullptr;
}

QWidget* ScaledMouse::SeenAt(const QPointF& at) const {
  QWidget* seen = content_.childAt(at.toPoint());
  return seen != nullptr ? seen : &content_;
}

void ScaledMouse::Carry(QMouseEvent* event) {
  const QPointF at = OnContent(event->position());
  QWidget* target = pressed_;
  if (target == nullptr) target = SeenAt(at);
  if (event->type() == QEvent::MouseButtonPress) {
    pressed_ = target;
    // As a click on the control itself would.
    for (QWidget* w = target; w != nullptr && w != &content_; w = w->parentWidget()) {
      if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) != 0) {
        w->setFocus(Qt::MouseFocusReason);
        break;
      }
    }
  }
  QMouseEvent carried(event->type(), target->mapFrom(&content_, at), event->globalPosition(), event->button(),
                      event->buttons(), event->modifiers(), event->pointingDevice());
  QCoreApplication::sendEvent(target, &carried);
  setCursor(target->cursor());
  event->setAccepted(carried.isAccepted());
}

// The password box's own menu (cut, copy, paste) comes up where the mouse
// is. Nothing in the windows reads the wheel, so it is not carried.
void ScaledMouse::contextMenuEvent(QContextMenuEvent* event) {
  const QPointF at = OnContent(event->pos());
  QWidget* target = SeenAt(at);
  QContextMenuEvent carried(event->reason(), target->mapFrom(&content_, at.toPoint()), event->globalPos(),
                            event->modifiers());
  // A menu that comes up takes the mouse, release and all: the press is over.
  pressed_ = nullptr;
  QCoreApplication::sendEvent(target, &carried);
  event->setAccepted(carried.isAccepted());
}

}  // namespace frontend

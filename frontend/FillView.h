// Full screen on a screen that no whole zoom fills: the content is shown at
// the largest scale that fits, kept sharp. The controls stay real widgets at
// the whole zoom below, where they keep their focus and their keys; what the
// screen shows is drawn from them enlarged by nearest neighbour to the whole
// zoom above, then smoothly reduced to the size that fits ("sharp
// bilinear"), so that every picture pixel is a block of one colour blended
// only at its edges. Clicks are carried back through the same scale.
#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace frontend {

// The largest rectangle of the content's proportions that fits in `area`,
// at the middle of it.
QRect FilledRect(const QSize& area, const QSize& content);

// Draws the widget it is set on, shown at `factor`, at `target` instead, from
// a picture of it at the whole zoom `above`. The
// widget stands at the top left of its window: Qt clips what an effect draws
// as if the widget's own coordinates were its window's.
class SharpScale final : public QGraphicsEffect {
 public:
  explicit SharpScale(QWidget& content);
  void Show(int factor, int above, const QRect& target);
  QRect Target() const { return target_; }

 protected:
  QRectF boundingRectFor(const QRectF& rect) const override;
  void draw(QPainter* painter) override;

 private:
  // The content drawn at the whole zoom above.
  void Enlarge(double ratio);

  QWidget& content_;
  int factor_ = 1;
  int above_ = 2;
  QRect target_;
  QImage enlarged_;  // kept from one redraw to the next
  bool wholeAskedFor_ = false;
};

// Over the whole window while the content is scaled: the mouse, carried to
// the control under it at the content's own zoom.
class ScaledMouse final : public QWidget {
 public:
  ScaledMouse(QWidget& window, QWidget& content);
  // The content, placed where it is, is shown at `shown` (window coordinates).
  void Show(const QRect& shown);

 protected:
  void mousePressEvent(QMouseEvent* event) override { Carry(event); }
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override { Carry(event); }
  void mouseMoveEvent(QMouseEvent* event) override { Carry(event); }
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QPointF OnContent(const QPointF& at) const;
  // The control seen at `at` (content coordinates), or the content itself.
  QWidget* SeenAt(const QPointF& at) const;
  void Carry(QMouseEvent* event);

  QWidget& content_;
  QRect shown_;
  // The control a press went to gets the moves and the release that follow.
  QPointer<QWidget> pressed_;
};

}  // namespace frontend

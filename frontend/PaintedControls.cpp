#include "frontend/PaintedControls.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/Captions.h"

namespace frontend {

void PaintedControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // Shown or hidden, the whole box is to be painted again.
  canvas_.update(bounds_);
  canvas_.UpdateCursor();
}

void PaintedControl::SetBounds(const QRect& bounds) {
  if (bounds == bounds_) return;
  Invalidate();
  bounds_ = bounds;
  Invalidate();
}

void PaintedControl::Invalidate(const QRect& area) const {
  if (!visible_) return;
  canvas_.update(area.translated(bounds_.topLeft()).intersected(bounds_));
}

void TImage::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  if (autoSize_ && !picture_.isNull()) SetBounds(QRect(Bounds().topLeft(), picture_.size()));
  Invalidate();
}

void TImage::Paint(QPainter& painter) const {
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
}

TLabel::TLabel(FormCanvas& canvas, const QRect& bounds, bool visible, LabelStyle style, QString caption)
    : PaintedControl(canvas, bounds, visible), style_(std::move(style)), caption_(std::move(caption)) {
  FitText();
}

void TLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Invalidate();
  FitText();
  Invalidate();
}

void TLabel::FitText() {
  if (!style_.AutoSize) return;
  const QFontMetrics metrics(style_.Font);
  const QSize text = platform::CaptionSize(metrics, caption_);
  SetBounds(QRect(Bounds().topLeft(), QSize(text.width(), metrics.height())));
}

void TLabel::Paint(QPainter& painter) const {
  const QRect box(QPoint(0, 0), Bounds().size());
  if (!style_.Transparent) painter.fillRect(box, canvas_.FaceColor());
  painter.setFont(style_.Font);
  painter.setPen(style_.TextColor);
  platform::DrawCaption(painter, box, style_.Alignment | Qt::AlignTop, caption_);
}

void TBevel::Paint(QPainter& painter) const {
  const int w = Bounds().width();
  const int h = Bounds().height();
  const QPalette& palette = canvas_.palette();
  painter.setPen(palette.color(QPalette::Light));
  painter.drawRect(1, 1, w - 2, h - 2);
  painter.setPen(palette.color(QPalette::Dark));
  painter.drawRect(0, 0, w - 2, h - 2);
}

FormCanvas::FormCanvas(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor FormCanvas::FaceColor() const { return palette().color(QPalette::Button); }

void FormCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.fillRect(dirty, FaceColor());
  for (const auto& control : controls_) {
    const QRect area = control->Bounds().intersected(dirty);
    if (!control->Visible() || area.isEmpty()) continue;
    painter.save();
    painter.setClipRect(area);
    painter.translate(control->Bounds().topLeft());
    control->Paint(painter);
    painter.restore();
  }
}

void FormCanvas::mouseMoveEvent(QMouseEvent* event) {
  UpdateCursorAt(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

void FormCanvas::UpdateCursor() {
  if (underMouse()) UpdateCursorAt(mapFromGlobal(QCursor::pos()));
}

void FormCanvas::UpdateCursorAt(const QPoint& at) {
  Qt::CursorShape shape = Qt::ArrowCursor;
  for (const auto& control : controls_)
    if (control->Visible() && control->Bounds().contains(at)) shape = control->Cursor();
  if (cursor().shape() != shape) setCursor(shape);
}

}  // namespace frontend

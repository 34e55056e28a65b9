#include "frontend/PaintedControls.h"

#include <utility>

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "frontend/BlowUp.h"
#include "platform/qt/Captions.h"

namespace frontend {

PaintedControl::PaintedControl(FormCanvas& canvas, const QRect& bounds, bool visible)
    : canvas_(canvas), bounds_(bounds), shown_(canvas.CurrentZoom().Of(bounds)), visible_(visible) {}

const Zoom& PaintedControl::CurrentZoom() const { return canvas_.CurrentZoom(); }

// Goes to the canvas directly, since Invalidate does nothing for a control that has just been
// hidden. The cursor is looked up again because the mouse may now be over something else without
// having moved.
void PaintedControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // Shown or hidden, the whole box is to be painted again.
  canvas_.update(shown_);
  canvas_.UpdateCursor();
}

void PaintedControl::SetBounds(const QRect& bounds) { Place(bounds, CurrentZoom().Of(bounds)); }

void PaintedControl::Place(const QRect& bounds, const QRect& shown) {
  if (bounds == bounds_ && shown == shown_) return;
  // Asked for before and after the move, so that both the box left behind and the new one are
  // painted again.
  Invalidate();
  bounds_ = bounds;
  shown_ = shown;
  Invalidate();
}

void PaintedControl::Rezoom(const Zoom&) { Place(bounds_, CurrentZoom().Of(bounds_)); }

void PaintedControl::Invalidate(const QRect& area) const {
  if (!visible_) return;
  canvas_.update(area.translated(shown_.topLeft()).intersected(shown_));
}

QImage TImage::Picture() {
  MakeIfLater();
  return ShrinkBack(picture_, devicePixels_);
}

QImage& TImage::Canvas() {
  MakeIfLater();
  return picture_;
}

int TImage::DevicePixels() {
  MakeIfLater();
  return devicePixels_;
}

void TImage::SetPicture(const QImage& picture) {
  later_ = nullptr;
  toMake_ = false;
  Take(picture);
}

void TImage::Take(const QImage& picture) {
  devicePixels_ = CurrentZoom().DevicePixels();
  // A box of a fixed size shows its picture's top-left part: only that is
  // kept and enlarged (a zoom of 4 made a gigabyte of a large picture).
  const QSize kept = autoSize_ ? picture.size() : picture.size().boundedTo(Bounds().size());
  picture_ = BlowUp(kept == picture.size() ? picture : picture.copy(QRect(QPoint(0, 0), kept)), devicePixels_);
  if (autoSize_ && !picture.isNull()) SetBounds(QRect(Bounds().topLeft(), picture.size()));
  Invalidate();
}

void TImage::SetPictureLater(std::function<QImage()> make, PictureKept kept) {
  later_ = std::move(make);
  kept_ = kept;
  toMake_ = true;
  picture_ = QImage();
  if (Visible()) MakeIfLater();
}

// Made before it shows, so that an image fitting its box has its size by then.
void TImage::SetVisible(bool visible) {
  if (visible) MakeIfLater();
  PaintedControl::SetVisible(visible);
  if (!visible && later_ && kept_ == PictureKept::WhileShown && !toMake_) {
    picture_ = QImage();
    toMake_ = true;
  }
}

void TImage::MakeIfLater() {
  if (!toMake_) return;
  toMake_ = false;
  Take(later_());
}

void TImage::Rezoom(const Zoom& was) {
  PaintedControl::Rezoom(was);
  // A picture still to be made is made at the zoom of its day.
  if (toMake_) return;
  const int now = CurrentZoom().DevicePixels();
  if (now == devicePixels_) return;
  // What was drawn on the picture since it was set is kept: a blown-up
  // picture shrinks back to exactly its own pixels.
  picture_ = BlowUp(ShrinkBack(picture_, devicePixels_), now);
  devicePixels_ = now;
}

void TImage::Paint(QPainter& painter) const {
  if (picture_.isNull()) return;
  const Zoom& zoom = CurrentZoom();
  if (zoom.Identity()) {
    painter.drawImage(0, 0, picture_);
    return;
  }
  // Where the desktop scales too, the picture holds exactly the device
  // pixels it covers; no smoothing is asked for where it cannot.
  const QSize own = picture_.size() / devicePixels_;
  // A picture 100 pixels wide, held at 3 device pixels and shown at factor 2, is 300 wide in
  // memory and drawn 200 wide.
  painter.drawImage(QRect(QPoint(0, 0), own * zoom.Factor), picture_);
}

TLabel::TLabel(FormCanvas& canvas, const QRect& bounds, bool visible, LabelStyle style, QString caption)
    : PaintedControl(canvas, bounds, visible), style_(std::move(style)), caption_(std::move(caption)) {
  FitText();
}

void TLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  // FitText asks for a repaint only when the box changes, and a new caption may fit the same box.
  Invalidate();
  FitText();
  Invalidate();
}

namespace {

// The height is the font's, so an empty caption still gets a box one line high.
QSize TextSize(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  return {platform::CaptionSize(metrics, text).width(), metrics.height()};
}

}  // namespace

QFont TLabel::ShownFont() const {
  const Zoom& zoom = CurrentZoom();
  if (zoom.Factor == 1) return style_.Font;
  QFont font = style_.Font;
  // The style's font must have its size set in pixels; for one set in points, pixelSize() is -1.
  font.setPixelSize(zoom.Of(style_.Font.pixelSize()));
  return font;
}

void TLabel::FitText() {
  if (!style_.AutoSize) return;
  const QRect bounds(Bounds().topLeft(), TextSize(style_.Font, caption_));
  const Zoom& zoom = CurrentZoom();
  if (zoom.Factor == 1) {
    SetBounds(bounds);
    return;
  }
  // Text laid out again at the larger size is not quite the same width
  // times the zoom; the box fits the text as it is shown.
  Place(bounds, QRect(bounds.topLeft() * zoom.Factor, TextSize(ShownFont(), caption_)));
}

void TLabel::Rezoom(const Zoom& was) {
  PaintedControl::Rezoom(was);
  // The base has just set the shown box to the bounds times the zoom; a label that fits its text
  // needs it measured again.
  FitText();
}

void TLabel::Paint(QPainter& painter) const {
  const QRect box(QPoint(0, 0), Shown().size());
  if (!style_.Transparent) painter.fillRect(box, canvas_.FaceColor());
  painter.setFont(ShownFont());
  painter.setPen(style_.TextColor);
  platform::DrawCaption(painter, box, style_.Alignment | Qt::AlignTop, caption_);
}

namespace {

// The outline of the pixels from `r`'s top-left to its bottom-right, lines
// one pixel wide at the window's own size.
void Outline(QPainter& painter, const QRect& r, const QColor& colour, int z) {
  const QRect shown(r.topLeft() * z, r.size() * z);
  painter.fillRect(QRect(shown.left(), shown.top(), shown.width(), z), colour);
  // QRect's bottom() is the last row inside, so with rows 0 to 9 and z = 2 this line starts at 8
  // and fills 8 and 9.
  painter.fillRect(QRect(shown.left(), shown.bottom() - z + 1, shown.width(), z), colour);
  painter.fillRect(QRect(shown.left(), shown.top(), z, shown.height()), colour);
  painter.fillRect(QRect(shown.right() - z + 1, shown.top(), z, shown.height()), colour);
}

}  // namespace

void TBevel::Paint(QPainter& painter) const {
  const int w = Bounds().width();
  const int h = Bounds().height();
  const QPalette& palette = canvas_.palette();
  const int z = CurrentZoom().Factor;
  // drawRect with a one-pixel pen covers one pixel more than the size it is given, so w - 2 here
  // marks the same pixels as the w - 1 passed to Outline.
  if (z == 1) {
    painter.setPen(palette.color(QPalette::Light));
    painter.drawRect(1, 1, w - 2, h - 2);
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawRect(0, 0, w - 2, h - 2);
    return;
  }
  Outline(painter, QRect(1, 1, w - 1, h - 1), palette.color(QPalette::Light), z);
  Outline(painter, QRect(0, 0, w - 1, h - 1), palette.color(QPalette::Dark), z);
}

FormCanvas::FormCanvas(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt reports moves only while a button is down, and the cursor would not
  // follow the controls.
  setMouseTracking(true);
  // Qt no longer clears the background, so paintEvent has to fill the whole dirty area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor FormCanvas::FaceColor() const { return palette().color(QPalette::Button); }

void FormCanvas::SetZoom(const Zoom& zoom) {
  const Zoom was = zoom_;
  zoom_ = zoom;
  for (const auto& control : controls_) control->Rezoom(was);
  update();
}

void FormCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.fillRect(dirty, FaceColor());
  for (const auto& control : controls_) {
    const QRect area = control->Shown().intersected(dirty);
    if (!control->Visible() || area.isEmpty()) continue;
    painter.save();
    // The clip is set before the origin moves, because `area` is in canvas coordinates.
    painter.setClipRect(area);
    painter.translate(control->Shown().topLeft());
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
  // The search runs to the end: the last match is the control painted on top.
  for (const auto& control : controls_)
    if (control->Visible() && control->Shown().contains(at)) shape = control->Cursor();
  if (cursor().shape() != shape) setCursor(shape);
}

}  // namespace frontend

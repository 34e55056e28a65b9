// Images, labels and the bevel are not windows of their own: they are
// painted, one over the other in the order they were made, on one canvas
// that lies under the window's buttons and edit box. A label is transparent
// only where it says so, and an image draws its picture at its own size from
// its top-left corner, so what lies under the rest of its box shows through.
//
// The canvas is drawn at a zoom: each control keeps its place at the window's
// own size and is shown at the zoomed place, its pictures blown up pixel for
// pixel and its text laid out again in the larger font.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include "frontend/Zoom.h"

class QPainter;

namespace frontend {

class FormCanvas;

class PaintedControl {
 public:
  virtual ~PaintedControl() = default;
  PaintedControl(const PaintedControl&) = delete;
  PaintedControl& operator=(const PaintedControl&) = delete;

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // In the window's client coordinates at its own size.
  const QRect& Bounds() const { return bounds_; }
  void SetBounds(const QRect& bounds);
  // Where the control is shown on the canvas, at the canvas's zoom.
  const QRect& Shown() const { return shown_; }

  // The mouse cursor over the control while it is visible.
  Qt::CursorShape Cursor() const { return cursor_; }
  void SetCursor(Qt::CursorShape cursor) { cursor_ = cursor; }

  // Asks for a repaint of part of the control, in its own shown coordinates.
  void Invalidate(const QRect& area) const;
  void Invalidate() const { Invalidate(QRect(QPoint(0, 0), shown_.size())); }

  // Paints in the control's own shown coordinates, clipped to its box.
  virtual void Paint(QPainter& painter) const = 0;
  // The canvas's zoom has changed from `was`.
  virtual void Rezoom(const Zoom& was);

 protected:
  PaintedControl(FormCanvas& canvas, const QRect& bounds, bool visible);
  // For a control whose shown size is not its size times the zoom.
  void Place(const QRect& bounds, const QRect& shown);
  const Zoom& CurrentZoom() const;
  FormCanvas& canvas_;

 private:
  QRect bounds_;
  QRect shown_;
  bool visible_;
  Qt::CursorShape cursor_ = Qt::ArrowCursor;
};

enum class PictureKept { Always, WhileShown };

class TImage final : public PaintedControl {
 public:
  // With autoSize the box takes the picture's size whenever it is set.
  TImage(FormCanvas& canvas, const QRect& bounds, bool visible, bool autoSize)
      : PaintedControl(canvas, bounds, visible), autoSize_(autoSize) {}
  // At its own size, whatever the zoom.
  QImage Picture();
  // For drawing on, as shown: blown up by DevicePixels(). The caller
  // invalidates what it changed.
  QImage& Canvas();
  int DevicePixels();
  void SetPicture(const QImage& picture);
  // For a picture that may never be shown: `make` runs the first time the
  // picture is shown, read or drawn on, as if SetPicture had been given
  // what it makes then; at once if the image is showing. WhileShown lets
  // what it made go whenever the image is hidden, to be made anew when next
  // needed: only for a picture that nothing draws on.
  void SetPictureLater(std::function<QImage()> make, PictureKept kept = PictureKept::Always);
  void SetVisible(bool visible) override;
  void Paint(QPainter& painter) const override;
  void Rezoom(const Zoom& was) override;

 private:
  void MakeIfLater();
  void Take(const QImage& picture);
  bool autoSize_;
  QImage picture_;
  int devicePixels_ = 1;
  std::function<QImage()> later_;
  PictureKept kept_ = PictureKept::Always;
  bool toMake_ = false;  // later_ is to make the picture before it is used
};

struct LabelStyle {
  QFont Font;
  QColor TextColor = Qt::black;
  bool Transparent = false;
  bool AutoSize = false;  // the box fits its text, from its top-left corner
  Qt::Alignment Alignment = Qt::AlignLeft;
};

class TLabel final : public PaintedControl {
 public:
  TLabel(FormCanvas& canvas, const QRect& bounds, bool visible, LabelStyle style, QString caption = {});
  const QString& Caption() const { return caption_; }
  // An & marks the next character as underlined, && is a plain &.
  void SetCaption(const QString& caption);
  const LabelStyle& Style() const { return style_; }
  void Paint(QPainter& painter) const override;
  void Rezoom(const Zoom& was) override;

 private:
  void FitText();
  QFont ShownFont() const;
  LabelStyle style_;
  QString caption_;
};

// A lowered rectangular frame: a dark line with a light one inside and
// below-right of it, as if cut into the face.
class TBevel final : public PaintedControl {
 public:
  TBevel(FormCanvas& canvas, const QRect& bounds, bool visible) : PaintedControl(canvas, bounds, visible) {}
  void Paint(QPainter& painter) const override;
};

class FormCanvas final : public QWidget {
 public:
  explicit FormCanvas(QWidget* parent);

  // Makes a control; controls made later are painted over earlier ones.
  template <typename Control, typename... Args>
  Control* Add(Args&&... args) {
    auto control = std::make_unique<Control>(*this, std::forward<Args>(args)...);
    Control* made = control.get();
    controls_.push_back(std::move(control));
    return made;
  }

  QColor FaceColor() const;
  const Zoom& CurrentZoom() const { return zoom_; }
  // Every control is shown again at the new zoom.
  void SetZoom(const Zoom& zoom);
  // Sets the mouse cursor for what is now under the mouse.
  void UpdateCursor();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void UpdateCursorAt(const QPoint& at);
  std::vector<std::unique_ptr<PaintedControl>> controls_;
  Zoom zoom_;
};

}  // namespace frontend

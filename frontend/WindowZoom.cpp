// The game window's zoom and full screen: every control of the content is
// shown a whole number of times its own size, and in full screen the
// content sits at the middle of the screen, on black.
#include <algorithm>

#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include "frontend/BuiltInPictures.h"
#include "frontend/PasswordEdit.h"
#include "frontend/Unit1.h"
#include "frontend/WindowFonts.h"

namespace frontend {

namespace {

const QSize kContentSize(kClientWidth, kClientHeight);

// Before the window is first shown its frame is not known: a title bar and
// thin borders are allowed for.
constexpr QMargins kFrameEstimate(4, 32, 4, 4);

constexpr Qt::WindowStates kFillsScreen = Qt::WindowFullScreen | Qt::WindowMaximized;

}  // namespace

// --- Keys -------------------------------------------------------------------

void TForm1::AddViewKeys(const std::vector<QKeySequence>& keys, void (TForm1::*action)()) {
  auto* shortcut = new QShortcut(this);
  shortcut->setKeys(QList<QKeySequence>(keys.begin(), keys.end()));
  connect(shortcut, &QShortcut::activated, this, [this, action] { Handle([this, action] { (this->*action)(); }); });
}

void TForm1::MakeViewKeys() {
  const auto key = [](Qt::KeyboardModifiers modifiers, Qt::Key k) {
    return QKeySequence(QKeyCombination(modifiers, k));
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
  // Plus is a shifted key on many keyboards: Ctrl with the key itself (=)
  // zooms in as well, and so do the keypad's keys.
  AddViewKeys({key(ctrl, Qt::Key_Plus), key(ctrl | Qt::ShiftModifier, Qt::Key_Plus), key(ctrl, Qt::Key_Equal),
               key(ctrl | pad, Qt::Key_Plus)},
              &TForm1::ZoomIn);
  AddViewKeys({key(ctrl, Qt::Key_Minus), key(ctrl | pad, Qt::Key_Minus)}, &TForm1::ZoomOut);
  AddViewKeys({key(ctrl, Qt::Key_0), key(ctrl | pad, Qt::Key_0)}, &TForm1::ZoomBack);
  AddViewKeys({key(Qt::NoModifier, Qt::Key_F11), key(Qt::AltModifier, Qt::Key_Return),
               key(Qt::AltModifier, Qt::Key_Enter), key(Qt::AltModifier | pad, Qt::Key_Enter)},
              &TForm1::ToggleFullScreen);
}

void TForm1::ZoomIn() { StepShownZoom(1); }
void TForm1::ZoomOut() { StepShownZoom(-1); }

void TForm1::ZoomBack() {
  if (fullScreen_) {
    fullScreenZoom_ = SmallestWholeZoom(PixelRatio());
    LayOutFullScreen();
    return;
  }
  SetWindowZoom(kSmallestZoom);
}

// In full screen the keys change only what is shown there: the window keeps
// its own zoom for when full screen ends.
void TForm1::StepShownZoom(int steps) {
  if (!fullScreen_) {
    SetWindowZoom(StepZoom(windowZoom_, steps, LargestWindowZoom(), PixelRatio()));
    return;
  }
  const int fits = LargestZoomThatFits(size(), kContentSize, QMargins(), PixelRatio());
  fullScreenZoom_ = StepZoom(ShownZoom().Factor, steps, fits, PixelRatio());
  LayOutFullScreen();
}

// --- Zoom -------------------------------------------------------------------

double TForm1::PixelRatio() const { return devicePixelRatioF(); }

QMargins TForm1::FrameMargins() const {
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  return frame.isNull() && !isVisible() ? kFrameEstimate : frame;
}

int TForm1::LargestWindowZoom() const {
  const QScreen* shownOn = screen();
  if (shownOn == nullptr) return SmallestWholeZoom(PixelRatio());
  return LargestZoomThatFits(shownOn->availableGeometry().size(), kContentSize, FrameMargins(), PixelRatio());
}

void TForm1::SetWindowZoom(int factor) {
  const int was = windowZoom_;
  ShowAtWindowZoom(factor);
  if (windowZoom_ != was) ViewSettingsChanged();
}

void TForm1::ShowAtWindowZoom(int factor) {
  const QSize available = screen() != nullptr ? screen()->availableGeometry().size() : kContentSize * factor;
  windowZoom_ = StartZoom(factor, available, kContentSize, FrameMargins(), PixelRatio());
  if (fullScreen_) return;
  const QPoint centre = frameGeometry().center();
  ApplyZoom(windowZoom_);
  FitWindowToContent();
  if (!isVisible()) return;
  // The window grows or shrinks about its middle, kept on the screen.
  QRect frame = frameGeometry();
  frame.moveCenter(centre);
  const QRect area = screen()->availableGeometry();
  frame.moveRight(std::min(frame.right(), area.right()));
  frame.moveBottom(std::min(frame.bottom(), area.bottom()));
  frame.moveLeft(std::max(frame.left(), area.left()));
  frame.moveTop(std::max(frame.top(), area.top()));
  move(frame.topLeft());
}

void TForm1::ApplyZoom(int factor) {
  const Zoom zoom{factor, PixelRatio()};
  const int n = zoom.DevicePixels();
  if (zoom.Factor == ShownZoom().Factor && n == ShownZoom().DevicePixels() && content_->size() == kContentSize * factor)
    return;
  content_->setFixedSize(kContentSize * factor);
  canvas_->setGeometry(QRect(QPoint(0, 0), kContentSize * factor));
  canvas_->SetZoom(zoom);
  surface_->SetZoom(n, factor);
  for (const Placed& p : placed_) {
    p.control->setGeometry(zoom.Of(p.bounds));
    p.control->setFont(Arial(zoom.Of(p.fontSize), p.bold));
    if (p.glyph == nullptr) continue;
    auto* button = static_cast<QPushButton*>(p.control);
    button->setIcon(ButtonGlyph(p.glyph, n, factor));
    button->setIconSize(QSize(kGlyphSize, kGlyphSize) * factor);
  }
  setWindowIcon(ProgramIcon(n));
}

void TForm1::FitWindowToContent() {
  content_->move(0, 0);
  setFixedSize(content_->size());
}

// A zoom brought down to fit this screen is not what is remembered: the
// player's own choice stays for a larger screen. Only the player's changes
// are written.
void TForm1::StartWithRememberedView() {
  ShowAtWindowZoom(settings_.Zoom.value_or(kLargestZoom));
  if (settings_.Fullscreen) FillScreen(true);
}

void TForm1::ViewSettingsChanged() {
  settings_.Zoom = windowZoom_;
  settings_.Fullscreen = fullScreen_;
  RememberSettings();
  if (OnViewSettingsChanged) OnViewSettingsChanged();
}

// --- Screens and their pixel ratios -----------------------------------------

void TForm1::WatchScreen() {
  if (screenWatched_ || windowHandle() == nullptr) return;
  screenWatched_ = true;
  connect(windowHandle(), &QWindow::screenChanged, this, [this] { Handle([this] { ScreenChanged(); }); });
  // The frame is known now: a window that does not fit after all steps down.
  if (!fullScreen_ && windowZoom_ > LargestWindowZoom()) ShowAtWindowZoom(windowZoom_);
}

// Another screen may scale by another ratio: the zoom is chosen again so
// that pictures land on whole device pixels there too.
void TForm1::ScreenChanged() {
  if (fullScreen_) {
    LayOutFullScreen();
    return;
  }
  ShowAtWindowZoom(windowZoom_);
}

// --- Full screen ------------------------------------------------------------

void TForm1::SetFullScreen(bool on) {
  if (on == fullScreen_) return;
  FillScreen(on);
  ViewSettingsChanged();
}

void TForm1::FillScreen(bool on) {
  fullScreen_ = on;
  if (on) {
    fullScreenZoom_.reset();
    if (isVisible()) windowedAt_ = pos();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager nothing else makes the window as large as
    // the screen; with one, it does the same.
    if (const QScreen* shownOn = screen()) setGeometry(shownOn->geometry());
    setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
    LayOutFullScreen();
  } else {
    setWindowState(windowState() & ~kFillsScreen);
    ApplyZoom(windowZoom_);
    FitWindowToContent();
    if (centreWhenWindowed_) {
      centreWhenWindowed_ = false;
      CentreOnScreen();
    } else if (windowedAt_) {
      move(*windowedAt_);
    }
    windowedAt_.reset();
  }
  update();
}

void TForm1::LayOutFullScreen() {
  if (!fullScreen_) return;
  const QSize area = size();
  ApplyZoom(StartZoom(fullScreenZoom_.value_or(kLargestZoom), area, kContentSize, QMargins(), PixelRatio()));
  const QSize shown = content_->size();
  content_->move((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Handle([this] { LayOutFullScreen(); });
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const bool fills = (windowState() & kFillsScreen) != 0;
  if (fills != fullScreen_) Handle([this, fills] { SetFullScreen(fills); });
}

void TForm1::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::black);
}

}  // namespace frontend

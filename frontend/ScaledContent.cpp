#include "frontend/ScaledContent.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include "frontend/BuiltInPictures.h"
#include "frontend/FillView.h"
#include "frontend/PlayAreaSurface.h"
#include "frontend/WindowFonts.h"

namespace frontend {

namespace {

// Before the window is first shown its frame is not known: a title bar and
// thin borders are allowed for.
constexpr QMargins kFrameEstimate(4, 32, 4, 4);

constexpr Qt::WindowStates kFillsScreen = Qt::WindowFullScreen | Qt::WindowMaximized;

}  // namespace

ScaledContent::ScaledContent(QWidget& window, QSize unzoomed, Guard guard, std::function<void()> remember)
    : QObject(&window), window_(window), unzoomed_(unzoomed), guard_(std::move(guard)), remember_(std::move(remember)) {
  content_ = new QWidget(&window_);
  content_->setGeometry(QRect(QPoint(0, 0), unzoomed_));
  canvas_ = new FormCanvas(content_);
  canvas_->setGeometry(QRect(QPoint(0, 0), unzoomed_));
  sharp_ = new SharpScale(*content_);
  sharp_->setEnabled(false);
  content_->setGraphicsEffect(sharp_);
  mouse_ = new ScaledMouse(window_, *content_);
  MakeViewKeys();
  window_.installEventFilter(this);
}

// At the zoom shown now, which may already be the remembered one.
void ScaledContent::Place(QWidget* control, const QRect& bounds, int fontSize, bool bold, const char* glyph) {
  placed_.push_back(Placed{control, bounds, fontSize, bold, glyph});
  Rezoom(placed_.back(), ShownZoom());
}

void ScaledContent::Rezoom(const Placed& p, const Zoom& zoom) {
  p.control->setGeometry(zoom.Of(p.bounds));
  p.control->setFont(Arial(zoom.Of(p.fontSize), p.bold));
  if (p.glyph == nullptr) return;
  auto* button = static_cast<QPushButton*>(p.control);
  button->setIcon(ButtonGlyph(p.glyph, zoom.DevicePixels(), zoom.Factor));
  button->setIconSize(QSize(kGlyphSize, kGlyphSize) * zoom.Factor);
}

void ScaledContent::Start(std::optional<int> rememberedZoom, bool fullScreen, bool fill) {
  fill_ = fill;
  ShowAtWindowZoom(rememberedZoom.value_or(kLargestZoom));
  if (fullScreen) FillScreen(true);
}

// --- Keys -------------------------------------------------------------------

void ScaledContent::AddViewKeys(const std::vector<QKeySequence>& keys, void (ScaledContent::*action)()) {
  auto* shortcut = new QShortcut(&window_);
  shortcut->setKeys(QList<QKeySequence>(keys.begin(), keys.end()));
  connect(shortcut, &QShortcut::activated, this, [this, action] { guard_([this, action] { (this->*action)(); }); });
}

void ScaledContent::MakeViewKeys() {
  const auto key = [](Qt::KeyboardModifiers modifiers, Qt::Key k) {
    return QKeySequence(QKeyCombination(modifiers, k));
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
  // Plus is a shifted key on many keyboards: Ctrl with the key itself (=)
  // zooms in as well, and so do the keypad's keys.
  AddViewKeys({key(ctrl, Qt::Key_Plus), key(ctrl | Qt::ShiftModifier, Qt::Key_Plus), key(ctrl, Qt::Key_Equal),
               key(ctrl | pad, Qt::Key_Plus)},
              &ScaledContent::ZoomIn);
  AddViewKeys({key(ctrl, Qt::Key_Minus), key(ctrl | pad, Qt::Key_Minus)}, &ScaledContent::ZoomOut);
  AddViewKeys({key(ctrl, Qt::Key_0), key(ctrl | pad, Qt::Key_0)}, &ScaledContent::ZoomBack);
  AddViewKeys({key(Qt::NoModifier, Qt::Key_F11), key(Qt::AltModifier, Qt::Key_Return),
               key(Qt::AltModifier, Qt::Key_Enter), key(Qt::AltModifier | pad, Qt::Key_Enter)},
              &ScaledContent::ToggleFullScreen);
}

void ScaledContent::ZoomIn() { StepShownZoom(1); }
void ScaledContent::ZoomOut() { StepShownZoom(-1); }

void ScaledContent::ZoomBack() {
  if (fullScreen_) {
    fullScreenZoom_ = SmallestWholeZoom(PixelRatio());
    LayOutFullScreen();
  } else {
    SetWindowZoom(kSmallestZoom);
  }
  if (OnZoomStepped) OnZoomStepped();
}

// In full screen the keys change only what is shown there: the window keeps
// its own zoom for when full screen ends.
void ScaledContent::StepShownZoom(int steps) {
  if (!fullScreen_) {
    SetWindowZoom(StepZoom(windowZoom_, steps, LargestWindowZoom(), PixelRatio()));
  } else {
    const int fits = LargestZoomThatFits(window_.size(), unzoomed_, QMargins(), PixelRatio());
    const int shown = ShownZoom().Factor;
    const int stepped = StepZoom(shown, steps, fits, PixelRatio());
    // Filling is one step above the largest whole zoom that fits, and
    // stepping down from it gives that zoom.
    if (Filling()) {
      if (steps < 0) fullScreenZoom_ = StepZoom(shown, steps + 1, fits, PixelRatio());
    } else if (fill_ && steps > 0 && stepped == shown) {
      fullScreenZoom_.reset();
    } else {
      fullScreenZoom_ = stepped;
    }
    LayOutFullScreen();
  }
  if (OnZoomStepped) OnZoomStepped();
}

// --- Zoom -------------------------------------------------------------------

double ScaledContent::PixelRatio() const { return window_.devicePixelRatioF(); }

QMargins ScaledContent::FrameMargins() const {
  const QRect outer = window_.frameGeometry();
  const QRect inner = window_.geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  return frame.isNull() && !window_.isVisible() ? kFrameEstimate : frame;
}

int ScaledContent::LargestWindowZoom() const {
  const QScreen* shownOn = window_.screen();
  if (shownOn == nullptr) return SmallestWholeZoom(PixelRatio());
  return LargestZoomThatFits(shownOn->availableGeometry().size(), unzoomed_, FrameMargins(), PixelRatio());
}

void ScaledContent::SetWindowZoom(int factor) {
  const int was = windowZoom_;
  ShowAtWindowZoom(factor);
  if (windowZoom_ != was) ViewSettingsChanged();
}

void ScaledContent::ShowAtWindowZoom(int factor) {
  const QScreen* shownOn = window_.screen();
  const QSize available = shownOn != nullptr ? shownOn->availableGeometry().size() : unzoomed_ * factor;
  windowZoom_ = StartZoom(factor, available, unzoomed_, FrameMargins(), PixelRatio());
  if (fullScreen_) return;
  const QPoint centre = window_.frameGeometry().center();
  ApplyZoom(windowZoom_);
  FitWindowToContent();
  if (!window_.isVisible()) return;
  // The window grows or shrinks about its middle, kept on the screen.
  QRect frame = window_.frameGeometry();
  frame.moveCenter(centre);
  const QRect area = window_.screen()->availableGeometry();
  frame.moveRight(std::min(frame.right(), area.right()));
  frame.moveBottom(std::min(frame.bottom(), area.bottom()));
  frame.moveLeft(std::max(frame.left(), area.left()));
  frame.moveTop(std::max(frame.top(), area.top()));
  window_.move(frame.topLeft());
}

void ScaledContent::ApplyZoom(int factor) {
  const Zoom zoom{factor, PixelRatio()};
  const int n = zoom.DevicePixels();
  if (zoom.Factor == ShownZoom().Factor && n == ShownZoom().DevicePixels() && content_->size() == unzoomed_ * factor)
    return;
  content_->setFixedSize(unzoomed_ * factor);
  canvas_->setGeometry(QRect(QPoint(0, 0), unzoomed_ * factor));
  canvas_->SetZoom(zoom);
  if (surface_ != nullptr) surface_->SetZoom(n, factor);
  for (const Placed& p : placed_) Rezoom(p, zoom);
  window_.setWindowIcon(ProgramIcon(n));
}

void ScaledContent::FitWindowToContent() {
  content_->move(0, 0);
  window_.setFixedSize(content_->size());
}

// Only the player's changes are written.
void ScaledContent::ViewSettingsChanged() {
  if (remember_) remember_();
  if (OnViewSettingsChanged) OnViewSettingsChanged();
}

// --- Where the window stands -------------------------------------------------

void ScaledContent::CentreOnScreen() {
  Centre();
  centreWhenShown_ = true;
}

void ScaledContent::Centre() {
  if (fullScreen_) {
    centreWhenWindowed_ = true;
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize outer = window_.frameGeometry().size();
  const int top = (area.height() - outer.height()) / 2;
  const int left = (area.width() - outer.width()) / 2;
  window_.move(area.left() + left, area.top() + top);
}

void ScaledContent::Shown() {
  WatchScreen();
  if (!centreWhenShown_) return;
  centreWhenShown_ = false;
  Centre();
}

void ScaledContent::WatchScreen() {
  if (screenWatched_ || window_.windowHandle() == nullptr) return;
  screenWatched_ = true;
  connect(window_.windowHandle(), &QWindow::screenChanged, this, [this] { guard_([this] { ScreenChanged(); }); });
  // The frame is known now: a window that does not fit after all steps down.
  if (!fullScreen_ && windowZoom_ > LargestWindowZoom()) ShowAtWindowZoom(windowZoom_);
}

// Another screen may scale by another ratio: the zoom is chosen again so
// that pictures land on whole device pixels there too.
void ScaledContent::ScreenChanged() {
  if (fullScreen_) {
    LayOutFullScreen();
    return;
  }
  ShowAtWindowZoom(windowZoom_);
}

// --- Full screen ------------------------------------------------------------

void ScaledContent::SetFullScreen(bool on) {
  if (on == fullScreen_) return;
  FillScreen(on);
  ViewSettingsChanged();
}

void ScaledContent::FillScreen(bool on) {
  fullScreen_ = on;
  if (on) {
    fullScreenZoom_.reset();
    if (window_.isVisible()) windowedAt_ = window_.pos();
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager nothing else makes the window as large as
    // the screen; with one, it does the same.
    if (const QScreen* shownOn = window_.screen()) window_.setGeometry(shownOn->geometry());
    window_.setWindowState((window_.windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
    LayOutFullScreen();
  } else {
    Fill(std::nullopt);
    window_.setWindowState(window_.windowState() & ~kFillsScreen);
    ApplyZoom(windowZoom_);
    FitWindowToContent();
    if (centreWhenWindowed_) {
      centreWhenWindowed_ = false;
      Centre();
    } else if (windowedAt_) {
      window_.move(*windowedAt_);
    }
    windowedAt_.reset();
  }
  window_.update();
}

void ScaledContent::LayOutFullScreen() {
  if (!fullScreen_) return;
  const QSize area = window_.size();
  ApplyZoom(StartZoom(fullScreenZoom_.value_or(kLargestZoom), area, unzoomed_, QMargins(), PixelRatio()));
  const QSize shown = content_->size();
  content_->move((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2);
  const QRect filled = FilledRect(area, unzoomed_);
  const bool fills = fill_ && !fullScreenZoom_ && filled.width() > shown.width() && filled.height() > shown.height();
  Fill(fills ? std::optional<QRect>(filled) : std::nullopt);
}

void ScaledContent::Fill(std::optional<QRect> shown) {
  sharp_->setEnabled(shown.has_value());
  // Qt leaves out of the scaled picture's repaint what an opaque control
  // covers at its own place.
  canvas_->setAttribute(Qt::WA_OpaquePaintEvent, !shown);
  if (!shown) {
    mouse_->hide();
    return;
  }
  content_->move(0, 0);
  // The zoom above is one the desktop's ratio allows: on whole device pixels.
  const int factor = ShownZoom().Factor;
  sharp_->Show(factor, StepZoom(factor, 1, kLargestZoom + 1, PixelRatio()), *shown);
  mouse_->Show(*shown);
}

bool ScaledContent::Filling() const { return fullScreen_ && sharp_->isEnabled(); }

void ScaledContent::SetFill(bool on) {
  fill_ = on;
  LayOutFullScreen();
}

QRect ScaledContent::ShownRect() const { return Filling() ? sharp_->Target() : content_->geometry(); }

// The window manager's own maximise or full screen is our full screen.
void ScaledContent::StateChanged() {
  const bool fills = (window_.windowState() & kFillsScreen) != 0;
  if (fills != fullScreen_) SetFullScreen(fills);
}

bool ScaledContent::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  switch (event->type()) {
    case QEvent::Show: guard_([this] { Shown(); }); break;
    case QEvent::Resize: guard_([this] { LayOutFullScreen(); }); break;
    case QEvent::WindowStateChange: guard_([this] { StateChanged(); }); break;
    case QEvent::Paint: {
      // Black round the content in full screen.
      QPainter painter(&window_);
      painter.fillRect(static_cast<QPaintEvent*>(event)->rect(), Qt::black);
      break;
    }
    default: break;
  }
  return false;
}

}  // namespace frontend

// The game window's content at a zoom: every control is shown a whole
// number of times its own size, on whole device pixels; the window opens at
// the remembered zoom brought within the screen; in full screen the content
// sits at the middle of the screen, on black, at the largest whole zoom that
// fits or, to fill the screen, at the largest scale that fits, whole or not. It owns the zoom keys, and
// follows the window's own events (shown, resized, maximised, moved to
// another screen) by watching them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

#include "frontend/PaintedControls.h"
#include "frontend/Zoom.h"

class QKeySequence;

namespace frontend {

class PlayAreaSurface;
class ScaledMouse;
class SharpScale;

inline constexpr int kGlyphSize = 30;  // the buttons' pictures

// Runs a piece of work of the window inside its error report.
using Guard = std::function<void(const std::function<void()>&)>;

class ScaledContent final : public QObject {
 public:
  // The content, `unzoomed` at the window's own size, fills `window`.
  ScaledContent(QWidget& window, QSize unzoomed, Guard guard, std::function<void()> remember);

  // Everything the player sees: the canvas, the buttons and the edit box,
  // at the shown zoom. It fills the window, but in full screen it is
  // centred on black.
  QWidget* Content() const { return content_; }
  FormCanvas* Canvas() const { return canvas_; }
  // A child control's place and font at the window's own size, and the
  // picture of a button, if it has one.
  void Place(QWidget* control, const QRect& bounds, int fontSize, bool bold, const char* glyph = nullptr);
  // The play area's tiles follow the zoom.
  void SetSurface(PlayAreaSurface& surface) { surface_ = &surface; }
  // A zoom brought down to fit this screen is not what is remembered: the
  // player's own choice stays for a larger screen.
  // Full screen fills the screen, or keeps to whole zooms.
  void Start(std::optional<int> rememberedZoom, bool fullScreen, bool fill);

  // The window's own zoom, which is the one remembered, and the zoom shown
  // now (in full screen, the largest that fits the screen unless the keys
  // asked for less).
  int WindowZoom() const { return windowZoom_; }
  const Zoom& ShownZoom() const { return canvas_->CurrentZoom(); }
  // Brought within what the screen and its pixel ratio allow.
  void SetWindowZoom(int factor);
  bool FullScreen() const { return fullScreen_; }
  // Full screen at a scale between whole zooms: the controls stay at the
  // shown zoom, the screen shows them at ShownRect.
  bool Filling() const;
  void SetFill(bool on);
  // Where the content is seen, in the window.
  QRect ShownRect() const;
  void SetFullScreen(bool on);
  // F11, Alt+Enter, the window manager's own, and a game controller's Start.
  void ToggleFullScreen() { SetFullScreen(!fullScreen_); }
  // Told after the window zoom or full screen changed, whoever changed it;
  // the change is remembered by then.
  std::function<void()> OnViewSettingsChanged;
  // Told after a zoom key changed the zoom shown.
  std::function<void()> OnZoomStepped;

  // The window at the middle of the screen, now and again once it is shown
  // (the frame round it is known only then). Full screen places the window
  // itself: it is centred when it leaves it.
  void CentreOnScreen();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeViewKeys();
  void AddViewKeys(const std::vector<QKeySequence>& keys, void (ScaledContent::*action)());
  void ZoomIn();
  void ZoomOut();
  void ZoomBack();
  void StepShownZoom(int steps);
  // Shows every control at this zoom of the desktop's pixel ratio.
  void ApplyZoom(int factor);
  // Without telling anyone: SetWindowZoom and SetFullScreen tell.
  void ShowAtWindowZoom(int factor);
  void FillScreen(bool on);
  void FitWindowToContent();
  void LayOutFullScreen();
  void Fill(std::optional<QRect> shown);
  void Shown();
  void Centre();
  void WatchScreen();
  void ScreenChanged();
  void StateChanged();
  double PixelRatio() const;
  int LargestWindowZoom() const;
  QMargins FrameMargins() const;
  void ViewSettingsChanged();

  struct Placed {
    QWidget* control;
    QRect bounds;
    int fontSize;
    bool bold;
    const char* glyph;  // the button's picture, or none
  };
  static void Rezoom(const Placed& p, const Zoom& zoom);

  QWidget& window_;
  QSize unzoomed_;
  Guard guard_;
  std::function<void()> remember_;
  QWidget* content_ = nullptr;
  FormCanvas* canvas_ = nullptr;
  PlayAreaSurface* surface_ = nullptr;
  SharpScale* sharp_ = nullptr;
  ScaledMouse* mouse_ = nullptr;
  bool fill_ = true;
  std::vector<Placed> placed_;
  int windowZoom_ = kSmallestZoom;
  // The zoom asked for in full screen; when none, the largest that fits, or
  // the screen filled.
  std::optional<int> fullScreenZoom_;
  bool fullScreen_ = false;
  bool screenWatched_ = false;
  bool centreWhenShown_ = false;
  bool centreWhenWindowed_ = false;
  // Where the window was before it filled the screen.
  std::optional<QPoint> windowedAt_;
};

}  // namespace frontend

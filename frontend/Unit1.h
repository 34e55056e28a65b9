// The game's one window, Form1: six screens made by showing and hiding a
// fixed set of controls, the answers to the rules' events, and the handlers
// of the buttons, the password box, the keys and the timer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QWidget>

#include "frontend/GameSession.h"
#include "frontend/PaintedControls.h"
#include "frontend/PasswordEdit.h"
#include "frontend/PlayAreaSurface.h"
#include "frontend/Settings.h"
#include "frontend/Zoom.h"
#include "frontend/logic/PadKeys.h"
#include "frontend/logic/ReportError.h"
#include "frontend/logic/SoundCues.h"
#include "platform/SoundPlayer.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/MessageBoxes.h"
#include "rules/GameState.h"

class QCloseEvent;
class QKeyEvent;
class QKeySequence;
class QShowEvent;
class QPushButton;
class QTimer;

namespace frontend {

inline constexpr const char* kApplicationTitle = "Mr Woolbix!";
inline constexpr int kClientWidth = 400;
inline constexpr int kClientHeight = 436;
inline constexpr int kTimerInterval = int{rules::kTickMilliseconds};  // ms
inline constexpr int kGlyphSize = 30;                                 // the buttons' pictures

// What the window needs of the platform, handed in so that a test can stand
// in for the person at the message boxes and for the sound card.
struct FormPlatform {
  platform::MessageBoxes& Boxes;
  platform::SoundPlayer& munchiessound;
  platform::SoundPlayer& numnumsound;
  platform::SoundPlayer& woolbixsound;
  platform::SoundPlayer& snailzsound;
  // What the window does while an intro cue is played to its end.
  platform::WhileWaiting WhileWaiting;
  // Where the window's settings are remembered; none are when empty.
  QString SettingsFile = {};
};

class TForm1 final : public QWidget, public rules::GameEvents {
 public:
  // Runs FormCreate, which ends the program when the graphics set or the
  // level list cannot be used.
  TForm1(GameSession& session, FormPlatform platform);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The controls, in creation order: a later image or label is painted over
  // an earlier one, and the buttons and the edit box lie above them all.
  TImage* cutesheeppic = nullptr;
  TBevel* Bevel1 = nullptr;
  TImage* playarea = nullptr;
  TLabel* sheepgotlabel = nullptr;
  TLabel* securitylabel = nullptr;
  TImage* logoimage = nullptr;
  TLabel* creditmessage = nullptr;
  TLabel* sheepnumlabel = nullptr;
  TLabel* snailznumlabel = nullptr;
  TImage* aboutimage = nullptr;
  TLabel* passwordlabel = nullptr;
  QPushButton* playthegamebutton = nullptr;
  QPushButton* exitbutton = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* nextlevelbutton = nullptr;
  QPushButton* aboutbutton = nullptr;
  PasswordEdit* PasswordBox = nullptr;
  QTimer* Timer1 = nullptr;
  SoundCues Sounds;

  // Tell the three roles of Button1 apart.
  std::uint8_t AboutShowing = 0;
  std::uint8_t FinalShowing = 0;

  FormCanvas* Canvas() const { return canvas_; }
  // Everything the player sees: the canvas, the buttons and the edit box,
  // at the shown zoom. It fills the window, but in full screen it is
  // centred on black.
  QWidget* Content() const { return content_; }

  // The window's own zoom, which is the one remembered, and the zoom shown
  // now (in full screen, the largest that fits the screen unless the keys
  // asked for less).
  int WindowZoom() const { return windowZoom_; }
  const Zoom& ShownZoom() const { return canvas_->CurrentZoom(); }
  // Brought within what the screen and its pixel ratio allow.
  void SetWindowZoom(int factor);
  bool FullScreen() const { return fullScreen_; }
  void SetFullScreen(bool on);
  // F11, Alt+Enter, the window manager's own, and a game controller's Start.
  void ToggleFullScreen() { SetFullScreen(!fullScreen_); }
  // Told after the window zoom or full screen changed, whoever changed it;
  // the change is remembered by then.
  std::function<void()> OnViewSettingsChanged;

  // As loaded at start-up and changed since.
  const GameSettings& Settings() const { return settings_; }

  // Ctrl+M: every cue plays on, in silence, and the choice is remembered.
  void ToggleMute();
  void SetMuted(bool muted);

  // A game controller's key, as the same key on the keyboard would be.
  void PressPad(const PadKey& key);
  // While an intro cue plays to its end the window takes no keys; they wait.
  bool WaitingOnCue() const { return waitingOnCue_; }
  // How many positions the last redraw of the play area painted.
  int LastRedrawPainted() const { return lastRedrawPainted_; }

  // The screens.
  void ShowTitleScreen();
  void HideTitleControls();
  void ShowPlayControls();
  void ShowFinalScreen();
  void IntroduceLevel(int k);
  void ShowLevelOutcome(bool won);

  // The play area and its labels.
  void UpdateStatusLabels();
  void RedrawView();
  void ClearView();
  void ResetViewCache();

  // The rules' events.
  void SheepEatenByPlayer() override;
  void SheepEatenBySnail() override;
  void StatusChanged() override;
  void ViewChanged() override;
  void TitleRequested() override;
  void LevelOver(bool won) override;

 protected:
  // Keys reach the rules only while no control has the focus.
  void keyPressEvent(QKeyEvent* event) override;
  // Also ends a level intro that is waiting for its sound.
  void closeEvent(QCloseEvent* event) override;
  // The frame round the window is known only once it is shown.
  void showEvent(QShowEvent* event) override;
  // The window manager's own maximise or full screen is our full screen.
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Black round the content in full screen.
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormCreate();
  void playthegamebuttonClick();
  void aboutbuttonClick();
  void exitbuttonClick();
  void PasswordBoxDblClick();
  void Button1Click();
  void nextlevelbuttonClick();
  void Timer1Timer();
  void KeyDown(const QKeyEvent& event);

  template <typename Handler>
  void Handle(Handler&& handler) {
    report_.Run(this, std::forward<Handler>(handler));
  }
  ReportError ReportHere();

  void MakePaintedControls();
  void MakeButtons();
  void MakePasswordBox();
  QPushButton* MakeButton(const QRect& bounds, int fontSize, bool bold, const QString& text, void (TForm1::*handler)());
  // Hiding the control with the focus leaves the focus with no control, as
  // the old window did, so that the keys go to the rules.
  void HideControl(QWidget* control);
  QPushButton* DefaultButton() const;
  bool StartLevelOrGoBack(int k);
  void CentreOnScreen();
  void MakeWindowKeys();
  void RememberSettings();
  void PlayToItsEnd(SoundCue& cue);

  // The window's own keys, which never reach Keypress.
  void MakeViewKeys();
  void AddViewKeys(const std::vector<QKeySequence>& keys, void (TForm1::*action)());
  void ZoomIn();
  void ZoomOut();
  void ZoomBack();
  void StepShownZoom(int steps);
  // Shows every control at this zoom of the desktop's pixel ratio.
  void ApplyZoom(int factor);
  // Without telling anyone: SetWindowZoom and SetFullScreen tell.
  void ShowAtWindowZoom(int factor);
  void FillScreen(bool on);
  void StartWithRememberedView();
  void FitWindowToContent();
  void LayOutFullScreen();
  void WatchScreen();
  void ScreenChanged();
  double PixelRatio() const;
  int LargestWindowZoom() const;
  QMargins FrameMargins() const;
  void ViewSettingsChanged();

  // A child control's place and font at the window's own size.
  struct Placed {
    QWidget* control;
    QRect bounds;
    int fontSize;
    bool bold;
    const char* glyph;  // the button's picture, or none
  };
  void Place(QWidget* control, const QRect& bounds, int fontSize, bool bold, const char* glyph = nullptr);

  QWidget* content_ = nullptr;
  std::vector<Placed> placed_;
  int windowZoom_ = kSmallestZoom;
  // The zoom asked for in full screen; the largest that fits when none.
  std::optional<int> fullScreenZoom_;
  bool fullScreen_ = false;
  bool screenWatched_ = false;
  bool centreWhenWindowed_ = false;
  // Where the window was before it filled the screen.
  std::optional<QPoint> windowedAt_;

  GameSession& session_;
  FormPlatform platform_;
  platform::ErrorReport report_;
  rules::Game game_;
  FormCanvas* canvas_ = nullptr;
  std::unique_ptr<PlayAreaSurface> surface_;
  QImage legend_;  // the about screen's own copy
  int lastRedrawPainted_ = 0;
  bool centreWhenShown_ = false;
  bool closing_ = false;  // the window has been closed; a waiting intro goes no further
  GameSettings settings_;
  bool waitingOnCue_ = false;
};

}  // namespace frontend

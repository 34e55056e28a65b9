// The game's one window, Form1: its controls, the six screens made by
// showing and hiding them, the answers to the rules' events, and the
// handlers of the buttons, the password box, the keys and the timer. What
// each leads to is the flow's to say; the zoom is the scaled content's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QImage>
#include <QWidget>

#include "frontend/GameSession.h"
#include "frontend/PaintedControls.h"
#include "frontend/PasswordEdit.h"
#include "frontend/PlayAreaSurface.h"
#include "frontend/PlayerAids.h"
#include "frontend/PlayerChoices.h"
#include "frontend/ScaledContent.h"
#include "frontend/logic/GameFlow.h"
#include "frontend/logic/ReportError.h"
#include "frontend/logic/SoundCues.h"
#include "platform/SoundPlayer.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/MessageBoxes.h"
#include "rules/GameState.h"

class QCloseEvent;
class QKeyEvent;
class QPushButton;
class QTimer;

namespace frontend {

inline constexpr const char* kApplicationTitle = "Mr Woolbix!";
inline constexpr int kClientWidth = 400;
inline constexpr int kClientHeight = 436;
inline constexpr int kTimerInterval = int{rules::kTickMilliseconds};  // ms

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
  const std::uint8_t& AboutShowing;
  const std::uint8_t& FinalShowing;

  const GameFlow& Flow() const { return flow_; }
  // The game of one level, from the command line: its intro at once.
  void PlayOneLevel(const std::string& levelFile);
  ScaledContent& Scaled() { return *scaled_; }
  const ScaledContent& Scaled() const { return *scaled_; }
  FormCanvas* Canvas() const { return scaled_->Canvas(); }
  PlayerChoices& Choices() { return *choices_; }
  const PlayerChoices& Choices() const { return *choices_; }
  PlayerAids& Aids() { return *aids_; }
  const PlayerAids& Aids() const { return *aids_; }
  // Runs work of the window's own inside its error report.
  void Guarded(const std::function<void()>& work) { Handle(work); }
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

 private:
  void FormCreate();
  void playthegamebuttonClick();
  void aboutbuttonClick();
  void exitbuttonClick();
  void PasswordBoxDblClick();
  void Button1Click();
  void nextlevelbuttonClick();
  void Timer1Timer();
  void Keypress(const QKeyEvent& event);

  template <typename Handler>
  void Handle(Handler&& handler) {
    report_.Run(this, std::forward<Handler>(handler));
  }
  ReportError ReportHere();

  void MakePaintedControls();
  void MakeButtons();
  void MakePasswordBox();
  QPushButton* MakeButton(const QRect& bounds, int fontSize, bool bold, const QString& text, void (TForm1::*handler)(),
                          const char* glyph = nullptr);
  // Shows what the flow says: the screen's controls and no others, with the
  // texts they carry.
  void Show(const Scene& scene);
  void ShowOnly(Screen screen);
  // The intro's steps, in order, until the window is closed under them.
  void RunIntro(const Scene& scene);
  void Take(IntroStep step);
  void PlayToItsEnd(SoundCue& cue);
  // Hiding the control with the focus leaves the focus with no control, as
  // the old window did, so that the keys go to the rules.
  void HideControl(QWidget* control);
  QPushButton* DefaultButton() const;

  GameSession& session_;
  FormPlatform platform_;
  platform::ErrorReport report_;
  GameFlow flow_;
  ScaledContent* scaled_ = nullptr;
  PlayerChoices* choices_ = nullptr;
  PlayerAids* aids_ = nullptr;
  std::unique_ptr<PlayAreaSurface> surface_;
  int lastRedrawPainted_ = 0;
  bool closing_ = false;  // the window has been closed; a waiting intro goes no further
};

}  // namespace frontend

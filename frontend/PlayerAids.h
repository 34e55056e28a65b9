// What the window offers a player of today beside the old game: pause (P,
// the Pause key, a pad's Back, and by itself when the window loses the focus
// or is minimised, unless the settings say not), restart (R, a pad's Y), the
// speed of play (Ctrl+[ slower, Ctrl+] faster), a short notice when the
// mute, the pause, the zoom or the speed changes, and a mark in the corner
// while the sound is muted. None of these keys ever reaches Keypress.
#pragma once

#include <cstdint>
#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "frontend/PlayerChoices.h"
#include "frontend/ScaledContent.h"
#include "frontend/logic/GameFlow.h"
#include "frontend/logic/ReportError.h"

class QLineEdit;
class QWidget;

namespace frontend {

inline constexpr int kNoticeMilliseconds = 2000;

struct AidedParts {
  GameFlow& Flow;
  PlayerChoices& Choices;
  ScaledContent& Scaled;
  QTimer& Timer;
  // Shows a scene as the window does, a level intro with its steps.
  std::function<void(const Scene&)> RunIntro;
  ReportError Report;
  Guard Guarded;
};

class PlayerAids final : public QObject {
 public:
  PlayerAids(QWidget& window, AidedParts parts);

  // One of the player's own keys: done, and true, so that it goes no further.
  bool Key(std::uint16_t virtualKey);
  void TogglePause();
  void Restart();
  // A step slower (positive) or faster.
  void StepSpeed(int steps);
  void Notify(const QString& text);
  // The signs follow the flow and the settings: after every change of screen.
  // A level intro is how far the player got.
  void Refresh();
  // The password of the furthest level reached in the box, for Play or
  // Enter to go straight on; the box as it was where that level has none.
  void OfferProgress(QLineEdit& passwordBox);

  const QWidget& PausedSign() const { return *pausedSign_; }
  // Over the play area while a level is up, over the title otherwise.
  const QWidget& Notice() const;
  const QWidget& MutedMark() const { return *mutedMark_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddKey(const QKeySequence& key, void (PlayerAids::*action)());
  void Pause();
  void Slower() { StepSpeed(1); }
  void Faster() { StepSpeed(-1); }
  bool LevelUp() const;

  QWidget& window_;
  AidedParts parts_;
  QWidget* pausedSign_ = nullptr;
  QWidget* playNotice_ = nullptr;
  QWidget* titleNotice_ = nullptr;
  QWidget* mutedMark_ = nullptr;
  QTimer noticeTimer_;
};

}  // namespace frontend

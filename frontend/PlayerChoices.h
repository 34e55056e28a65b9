// What the player chooses beside the game itself, and keeps from one run to
// the next: the sound muted or not, the speed of play, and the view (its
// zoom and full screen, which the scaled content reports). Kept in the settings file; none of the
// keys for it ever reaches Keypress.
#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QString>

#include "frontend/ScaledContent.h"
#include "frontend/Settings.h"
#include "frontend/logic/SoundCues.h"

class QWidget;

namespace frontend {

class PlayerChoices final : public QObject {
 public:
  // Loads the settings (none when the file is empty) and mutes the cues if
  // they say so.
  PlayerChoices(QWidget& window, SoundCues& cues, QString settingsFile, Guard guard);

  // As loaded at start-up and changed since.
  const GameSettings& Settings() const { return settings_; }

  // Ctrl+M: every cue plays on, in silence, and the choice is remembered.
  void ToggleMute();
  void SetMuted(bool muted);
  // Told after the mute changed.
  std::function<void()> OnMuteChanged;
  // The view as it now is, remembered.
  void ViewChosen(int windowZoom, bool fullScreen);
  void SetSpeed(PlaySpeed speed);

  // How far the player got in this level list, kept in a file of its own
  // beside the settings.
  void UseLevelList(const QString& listFile, int levelCount);
  std::optional<int> FurthestLevel() const;
  void LevelReached(int level);

 private:
  void Remember() const;

  SoundCues& cues_;
  QString file_;
  Guard guard_;
  GameSettings settings_;
  QString listKey_;
  int levelCount_ = 0;
};

}  // namespace frontend

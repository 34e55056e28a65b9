#include "frontend/PlayerChoices.h"

#include <iostream>

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace frontend {

PlayerChoices::PlayerChoices(QWidget& window, SoundCues& cues, QString settingsFile, Guard guard)
    : QObject(&window),
      cues_(cues),
      file_(std::move(settingsFile)),
      guard_(std::move(guard)),
      settings_(LoadSettings(file_)) {
  SetMuted(settings_.Mute);
  // The window's own key, whichever control has the focus.
  auto* mute = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), &window);
  connect(mute, &QShortcut::activated, this, [this] { guard_([this] { ToggleMute(); }); });
}

void PlayerChoices::ToggleMute() {
  SetMuted(!settings_.Mute);
  Remember();
  if (OnMuteChanged) OnMuteChanged();
}

void PlayerChoices::SetMuted(bool muted) {
  settings_.Mute = muted;
  for (SoundCue* cue : {&cues_.munchiessound, &cues_.numnumsound, &cues_.woolbixsound, &cues_.snailzsound})
    cue->Player.SetMuted(muted);
}

void PlayerChoices::ViewChosen(int windowZoom, bool fullScreen) {
  settings_.Zoom = windowZoom;
  settings_.Fullscreen = fullScreen;
  Remember();
}

void PlayerChoices::SetSpeed(PlaySpeed speed) {
  settings_.Speed = speed;
  Remember();
}

void PlayerChoices::UseLevelList(const QString& listFile, int levelCount) {
  listKey_ = LevelListKey(listFile);
  levelCount_ = levelCount;
}

std::optional<int> PlayerChoices::FurthestLevel() const {
  return LoadProgress(ProgressFilePath(file_), listKey_, levelCount_);
}

void PlayerChoices::LevelReached(int level) { SaveProgress(ProgressFilePath(file_), listKey_, level); }

// A setting that cannot be written is lost at the end of this run, and the
// game plays on: a box on every change would be worse. Why the write failed
// goes to standard error, for whoever looks.
void PlayerChoices::Remember() const {
  if (file_.isEmpty()) return;
  const SaveResult result = SaveSettings(file_, settings_);
  if (!result.saved && !result.failure.empty())
    std::cerr << "woolbix: the settings are kept for this game only: " << result.failure << '\n';
}

}  // namespace frontend

// What the game remembers between runs: the window's zoom, whether it was
// fullscreen and whether full screen fills the screen, whether the sound was muted, whether play pauses when the
// window loses the focus, and the speed of play; and, in a file of its own
// beside them, how far the player got in each level list. Kept in small INI
// files in the user's configuration folder. The store is a convenience, never a
// condition of play: a file that is missing, unreadable, damaged or cannot be
// written gives the defaults, silently.
#pragma once

#include <optional>
#include <string>

#include <QString>

#include "frontend/Zoom.h"
#include "frontend/logic/PlaySpeed.h"
#include "platform/Environment.h"

namespace frontend {

struct GameSettings {
  std::optional<int> Zoom;  // none until a zoom has been chosen
  bool Fullscreen = false;
  bool Mute = false;
  bool AutoPause = true;
  PlaySpeed Speed = PlaySpeed::Normal;
  // Full screen at the largest scale that fits, or at whole zooms only.
  bool FillScreen = true;

  friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

// ${XDG_CONFIG_HOME:-~/.config}/woolbix/woolbix.conf, a relative
// XDG_CONFIG_HOME ignored (platform/UserFolders.h); empty when there is no
// configuration folder to be had.
QString SettingsFilePath(const platform::Environment& env = platform::ProcessEnvironment());

// The defaults for anything the file does not say plainly; a file that is not
// a regular file is never opened (a FIFO would never end).
GameSettings LoadSettings(const QString& file);

struct SaveResult {
  bool saved = false;
  // Why a write failed, naming the file ("Can't write PATH: File too
  // large"); empty when nothing was written because nothing was to be.
  std::string failure;
  explicit operator bool() const { return saved; }
};

// Written whole or not at all, by platform/SafeWrite.h. Not saved when the
// write fails; a path that names anything but a regular file, or a file too
// big for LoadSettings to read, is left as it is, unwritten.
SaveResult SaveSettings(const QString& file, const GameSettings& settings);

// progress.conf beside the settings file; empty when that is.
QString ProgressFilePath(const QString& settingsFile);
// What names a level list in the progress file: its file name and contents,
// so that another list of the same name starts afresh. Empty when the list
// cannot be read.
QString LevelListKey(const QString& levelListFile);
// The furthest level reached in the list, if the file says so plainly and
// it is one of the list's levels, 1..levelCount.
std::optional<int> LoadProgress(const QString& file, const QString& listKey, int levelCount);
// Keeps the level only when it is further than the one remembered.
bool SaveProgress(const QString& file, const QString& listKey, int level);

}  // namespace frontend

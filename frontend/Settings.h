// What the game remembers between runs: the window's zoom, whether it was
// fullscreen, and whether the sound was muted. Kept in one small INI file in
// the user's configuration folder. The store is a convenience, never a
// condition of play: a file that is missing, unreadable, damaged or cannot be
// written gives the defaults, silently.
#pragma once

#include <optional>
#include <string>

#include <QString>

#include "frontend/Zoom.h"
#include "platform/Environment.h"

namespace frontend {

struct GameSettings {
  std::optional<int> Zoom;  // none until a zoom has been chosen
  bool Fullscreen = false;
  bool Mute = false;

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

}  // namespace frontend

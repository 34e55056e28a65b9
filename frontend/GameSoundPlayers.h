// The game's four sound players on the sound device. A machine without a
// usable device is told so once, and the game then plays in silence rather
// than report every cue.
#pragma once

#include <array>
#include <memory>

#include "frontend/logic/ReportError.h"
#include "platform/SoundPlayer.h"
#include "platform/sound/SoundSystem.h"

namespace frontend {

// When the sound system starts. The game puts it off until its title screen
// is up: starting it loads the sound libraries and opens the device, which
// would hold the first sight of the window up by as much again.
enum class SoundStart { Now, WhenAsked };

class LaterSoundPlayer;

class GameSoundPlayers {
 public:
  explicit GameSoundPlayers(const ReportError& report, SoundStart start = SoundStart::Now);
  ~GameSoundPlayers();
  GameSoundPlayers(const GameSoundPlayers&) = delete;
  GameSoundPlayers& operator=(const GameSoundPlayers&) = delete;

  platform::SoundPlayer& munchies() { return *players_[0]; }
  platform::SoundPlayer& numnum() { return *players_[1]; }
  platform::SoundPlayer& woolbix() { return *players_[2]; }
  platform::SoundPlayer& snailz() { return *players_[3]; }

  // Starts the sound system if it has not started, and opens for real what
  // was opened before. A file the sound library refuses only now is
  // reported then, once, and that cue stays silent until opened again.
  void Start();

  // The program is ending: the players go silent at once, and the device is
  // left for the process's end to close (see SoundSystem::LeaveOpenToTheEnd).
  void LeaveDeviceToTheEnd() noexcept;

 private:
  friend class LaterSoundPlayer;

  void StartSystem();

  ReportError report_;
  bool started_ = false;
  std::unique_ptr<platform::SoundSystem> system_;
  // The players on the system, or silent ones where it could not start.
  std::array<std::unique_ptr<platform::SoundPlayer>, 4> started_players_;
  // Until the system starts, the players the window is given hold what was
  // asked of them; empty when the system started at once.
  std::array<std::unique_ptr<LaterSoundPlayer>, 4> later_;
  std::array<platform::SoundPlayer*, 4> players_{};
};

// A player that opens anything and plays nothing, for a game without sound.
class SilentSoundPlayer final : public platform::SoundPlayer {
 public:
  void Open(const std::string&, platform::DeviceKind) override { open_ = true; }
  void Play(bool, const platform::WhileWaiting& = {}) override {}
  void Close() noexcept override { open_ = false; }
  void SetMuted(bool) noexcept override {}
  bool IsOpen() const noexcept override { return open_; }
  bool IsPlaying() const noexcept override { return false; }

 private:
  bool open_ = false;
};

}  // namespace frontend

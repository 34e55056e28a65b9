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

class GameSoundPlayers {
 public:
  explicit GameSoundPlayers(const ReportError& report);
  ~GameSoundPlayers();
  GameSoundPlayers(const GameSoundPlayers&) = delete;
  GameSoundPlayers& operator=(const GameSoundPlayers&) = delete;

  platform::SoundPlayer& munchies() { return *players_[0]; }
  platform::SoundPlayer& numnum() { return *players_[1]; }
  platform::SoundPlayer& woolbix() { return *players_[2]; }
  platform::SoundPlayer& snailz() { return *players_[3]; }

 private:
  std::unique_ptr<platform::SoundSystem> system_;
  std::array<std::unique_ptr<platform::SoundPlayer>, 4> players_;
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

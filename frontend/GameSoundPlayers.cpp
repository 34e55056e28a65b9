#include "frontend/GameSoundPlayers.h"

#include "platform/Error.h"
#include "platform/sound/MixerSoundPlayer.h"

namespace frontend {

GameSoundPlayers::GameSoundPlayers(const ReportError& report) {
  try {
    system_ = std::make_unique<platform::SoundSystem>();
    for (auto& player : players_) player = std::make_unique<platform::MixerSoundPlayer>(*system_);
    return;
  } catch (const std::exception& error) {
    for (auto& player : players_) player.reset();
    system_.reset();
    report(platform::Error(std::string("The game plays without sound: ") + error.what()));
  }
  for (auto& player : players_) player = std::make_unique<SilentSoundPlayer>();
}

GameSoundPlayers::~GameSoundPlayers() {
  // The players hand their channels back to the system, so they go first.
  for (auto& player : players_) player.reset();
}

}  // namespace frontend

#include "frontend/GameSoundPlayers.h"

#include <optional>
#include <string>

#include "platform/ByteFile.h"
#include "platform/Error.h"
#include "platform/sound/MixerSoundPlayer.h"
#include "platform/sound/SoundFileCheck.h"

namespace frontend {

namespace {

// The cues' names, in the order of the players, for the one report that
// the players make themselves.
constexpr std::array<const char*, 4> kCueNames{"munchiessound", "numnumsound", "woolbixsound", "snailzsound"};

// The bytes, or none when the file cannot be read: the player's own open
// then tells why.
std::string BytesOrNone(const std::string& fileName) {
  try {
    return platform::ReadWholeFile(fileName);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

// A player that, until the sound system is up, keeps what was asked of it:
// a file whose header says the player will take it is opened for real when
// the system starts. Any other file starts the system there and then, so
// that a bad sound is refused at the moment, and in the words, it always
// was. A play starts the system first.
class LaterSoundPlayer final : public platform::SoundPlayer {
 public:
  LaterSoundPlayer(GameSoundPlayers& owner, std::size_t index) : owner_(owner), index_(index) {}

  void Open(const std::string& fileName, platform::DeviceKind kind) override {
    Close();
    if (!owner_.started_) {
      if (platform::LooksPlayable(BytesOrNone(fileName), kind)) {
        pending_ = Pending{fileName, kind};
        return;
      }
      owner_.Start();
    }
    Player().Open(fileName, kind);
  }

  void Play(bool wait, const platform::WhileWaiting& whileWaiting) override {
    owner_.Start();
    if (refused_) return;  // told once, when the system started
    Player().Play(wait, whileWaiting);
  }

  void Close() noexcept override {
    pending_.reset();
    refused_ = false;
    if (owner_.started_) Player().Close();
  }

  void SetMuted(bool muted) noexcept override {
    muted_ = muted;
    if (owner_.started_) Player().SetMuted(muted);
  }

  bool IsOpen() const noexcept override { return pending_ || (owner_.started_ && Player().IsOpen()); }
  bool IsPlaying() const noexcept override { return owner_.started_ && Player().IsPlaying(); }

  // The system is up: what was asked meanwhile is done now.
  void Started(const ReportError& report) {
    Player().SetMuted(muted_);
    if (!pending_) return;
    const Pending pending = *pending_;
    pending_.reset();
    try {
      Player().Open(pending.fileName, pending.kind);
    } catch (const std::exception& error) {
      refused_ = true;
      report(platform::Error("Can't open the sound \"" + pending.fileName + "\" for " + kCueNames[index_] + ": " +
                             error.what()));
    }
  }

 private:
  struct Pending {
    std::string fileName;
    platform::DeviceKind kind;
  };

  platform::SoundPlayer& Player() const { return *owner_.started_players_[index_]; }

  GameSoundPlayers& owner_;
  std::size_t index_;
  std::optional<Pending> pending_;
  bool refused_ = false;
  bool muted_ = false;
};

GameSoundPlayers::GameSoundPlayers(const ReportError& report, SoundStart start) : report_(report) {
  if (start == SoundStart::Now) {
    Start();
    for (std::size_t i = 0; i < players_.size(); ++i) players_[i] = started_players_[i].get();
    return;
  }
  for (std::size_t i = 0; i < players_.size(); ++i) {
    later_[i] = std::make_unique<LaterSoundPlayer>(*this, i);
    players_[i] = later_[i].get();
  }
}

GameSoundPlayers::~GameSoundPlayers() {
  // The players hand their channels back to the system, so they go first.
  later_ = {};
  started_players_ = {};
}

void GameSoundPlayers::LeaveDeviceToTheEnd() noexcept {
  if (system_) system_->LeaveOpenToTheEnd();
}

void GameSoundPlayers::Start() {
  if (started_) return;
  started_ = true;
  StartSystem();
  for (const auto& player : later_)
    if (player) player->Started(report_);
}

void GameSoundPlayers::StartSystem() {
  try {
    system_ = std::make_unique<platform::SoundSystem>();
    for (auto& player : started_players_) player = std::make_unique<platform::MixerSoundPlayer>(*system_);
    return;
  } catch (const std::exception& error) {
    for (auto& player : started_players_) player.reset();
    system_.reset();
    report_(platform::Error(std::string("The game plays without sound: ") + error.what()));
  }
  for (auto& player : started_players_) player = std::make_unique<SilentSoundPlayer>();
}

}  // namespace frontend

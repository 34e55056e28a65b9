// The sound player on SDL2_mixer: one decoded chunk on a mixer channel that
// belongs to this player alone.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "platform/SoundPlayer.h"

struct Mix_Chunk;

namespace platform {

// The longest sound a player takes. A sound is decoded whole into memory,
// 10 MB a minute at the device's rate, and every sound of the game is a cue.
inline constexpr std::chrono::seconds kMaxSoundLength{300};
// A file whose length cannot be told before decoding it (its header too
// damaged to read; the sound library then refuses it with its own reason) is
// decoded only up to this size, which bounds what it can unpack to.
inline constexpr std::size_t kMaxSoundBytesOfUnknownLength = std::size_t{2} << 20;

class SoundSystem;

class MixerSoundPlayer final : public SoundPlayer {
 public:
  explicit MixerSoundPlayer(SoundSystem& system);
  ~MixerSoundPlayer() override;
  MixerSoundPlayer(const MixerSoundPlayer&) = delete;
  MixerSoundPlayer& operator=(const MixerSoundPlayer&) = delete;

  void Open(const std::string& fileName, DeviceKind kind) override;
  void Play(bool wait, const WhileWaiting& whileWaiting = {}) override;
  void Close() noexcept override;
  void SetMuted(bool muted) noexcept override;
  bool IsOpen() const noexcept override { return chunk_ != nullptr; }
  bool IsPlaying() const noexcept override;

  // The mixer channel this player sounds on.
  int Channel() const noexcept { return channel_; }
  // The length of the open sound at the device's rate; zero when closed.
  std::chrono::milliseconds Length() const noexcept;

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const noexcept;
  };

  SoundSystem& system_;
  int channel_;
  std::unique_ptr<Mix_Chunk, ChunkFree> chunk_;
};

// A player for a program that runs without a sound device: every open fails
// with the reason the sound system could not start.
class UnavailableSoundPlayer final : public SoundPlayer {
 public:
  explicit UnavailableSoundPlayer(std::string reason) : reason_(std::move(reason)) {}

  void Open(const std::string& fileName, DeviceKind kind) override;
  void Play(bool wait, const WhileWaiting& whileWaiting = {}) override;
  void Close() noexcept override {}
  void SetMuted(bool) noexcept override {}
  bool IsOpen() const noexcept override { return false; }
  bool IsPlaying() const noexcept override { return false; }

 private:
  std::string reason_;
};

}  // namespace platform

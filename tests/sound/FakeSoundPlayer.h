// A sound player for window tests: it records what it was asked, and its
// sound ends only when the test says so (or, for a play that waits, after the
// waiting hook has been called a set number of times).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/SoundError.h"
#include "platform/SoundPlayer.h"

namespace testing_support {

class FakeSoundPlayer final : public platform::SoundPlayer {
 public:
  void Open(const std::string& fileName, platform::DeviceKind kind) override {
    Close();
    calls.push_back(std::string("Open ") + (kind == platform::DeviceKind::WaveAudio ? "wave " : "auto ") + fileName);
    if (openError) throw platform::SoundError(*openError);
    open_ = true;
  }

  void Play(bool wait, const platform::WhileWaiting& whileWaiting = {}) override {
    calls.push_back(wait ? "Play wait" : "Play");
    if (!open_) throw platform::SoundError(platform::kSoundNotOpenText);
    if (!playing_ && !refusePlay) {
      playing_ = true;
      ++starts;
    }
    if (!wait) return;
    for (int i = 0; playing_ && i < waitingCalls; ++i) {
      if (whileWaiting) whileWaiting();
    }
    playing_ = false;
  }

  void Close() noexcept override {
    if (!open_) return;
    calls.push_back("Close");
    open_ = false;
    playing_ = false;
  }

  void SetMuted(bool muted) noexcept override { this->muted = muted; }
  bool IsOpen() const noexcept override { return open_; }
  bool IsPlaying() const noexcept override { return playing_; }

  // The sound runs out.
  void Finish() { playing_ = false; }

  std::vector<std::string> calls;
  int starts = 0;  // plays that started the sound from the beginning
  std::optional<std::string> openError;
  bool refusePlay = false;
  int waitingCalls = 3;
  bool muted = false;  // how often a play that waits calls its hook

 private:
  bool open_ = false;
  bool playing_ = false;
};

}  // namespace testing_support

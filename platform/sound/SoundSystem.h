// The program's one connection to the sound device. It owns SDL's audio
// subsystem and the mixer, and hands each player a mixer channel of its own,
// so that playing one cue never acts on another.
#pragma once

#include <vector>

namespace platform {

struct SoundSystemOptions {
  int frequency = 44100;
  int channels = 2;  // stereo
  // Samples per buffer: short, so that a cue is heard with the event that
  // played it and not a good fraction of a second later.
  int bufferSamples = 512;
};

// There is one per program, and it outlives every player made on it.
class SoundSystem {
 public:
  // Throws SoundError with SDL's text when there is no usable audio device;
  // the caller decides whether to go on without sound.
  explicit SoundSystem(SoundSystemOptions options = {});
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // A mixer channel for one player, until handed back.
  int ReserveChannel();
  void ReleaseChannel(int channel) noexcept;

  // For the end of the program: the destructor then only silences the
  // device and leaves it open for the process's end to close. Closing it
  // waits for SDL's audio thread to finish the buffer it is on, some tens of
  // milliseconds that a player would wait for after the window has gone.
  // No sound system can start again in the program after that.
  void LeaveOpenToTheEnd() noexcept { leaveOpen_ = true; }

  // What the device was actually opened with.
  int Frequency() const noexcept { return frequency_; }
  int BytesPerFrame() const noexcept { return bytesPerFrame_; }

 private:
  std::vector<bool> reserved_;
  int frequency_ = 0;
  int bytesPerFrame_ = 0;
  bool leaveOpen_ = false;
};

}  // namespace platform

// A sound player: one sound file held open on a device of the sound system,
// played from its position to the end and rewound when played again after
// it has run through.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class DeviceKind {
  WaveAudio,  // the wave-audio device: WAV files only
  Automatic,  // whatever the sound library can decode, chosen from the file
};

// Called over and over while a play waits for its sound to end.
using WhileWaiting = std::function<void()>;

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  // Closes the player if it is open, then opens fileName on a device of the
  // given kind with the position at the start. Throws SoundError with the
  // sound library's description when the file is missing or unreadable, no
  // device can play it, or the device cannot be opened.
  virtual void Open(const std::string& fileName, DeviceKind kind) = 0;

  // Plays from the position to the end, rewinding first if the position is
  // at the end; a cue that is still sounding goes on and is not restarted.
  // With wait, returns when the sound has ended, calling whileWaiting in
  // between. Throws SoundError if the player is not open; a play the sound
  // system refuses is silent and returns at once.
  virtual void Play(bool wait, const WhileWaiting& whileWaiting = {}) = 0;

  // Releases the device; nothing happens if the player is not open.
  virtual void Close() noexcept = 0;

  // A muted player plays exactly as loud ones do, to the same end at the
  // same time, at volume zero: whatever waits for a sound waits as long.
  // Takes effect at once on a sound that is sounding, and holds across
  // opens and closes.
  virtual void SetMuted(bool muted) noexcept = 0;

  virtual bool IsOpen() const noexcept = 0;
  // True while a play is sounding.
  virtual bool IsPlaying() const noexcept = 0;
};

}  // namespace platform

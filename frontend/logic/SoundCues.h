// The game's four sound cues. The two event cues (the player eats a sheep, a
// snail eats a sheep) stay open from start-up on and play without waiting;
// the two intro cues are opened, played to their end and closed at every
// level intro.
#pragma once

#include <array>
#include <string>

#include "frontend/logic/ReportError.h"
#include "frontend/logic/SetEntries.h"
#include "platform/Error.h"
#include "platform/SoundPlayer.h"

namespace frontend {

struct SoundCue {
  SoundCue(platform::SoundPlayer& player, platform::DeviceKind kind, const char* name)
      : Player(player), Kind(kind), Name(name) {}
  platform::SoundPlayer& Player;
  platform::DeviceKind Kind;
  const char* Name;      // "munchiessound" ..., for messages
  std::string FileName;  // as the graphics set names it
  // Set when an open has failed: the failure was reported, and from then on
  // the game goes on without this cue rather than reporting it again.
  bool Failed = false;
};

// An open that failed: the message names the file and the cue, the cause is
// the reason alone.
class SoundCueError : public platform::Error {
 public:
  using platform::Error::Error;
};

struct SoundCues {
  SoundCue munchiessound;
  SoundCue numnumsound;
  SoundCue woolbixsound;
  SoundCue snailzsound;
};

// The event cue is a wave-audio player; the others take any sound file.
SoundCues MakeSoundCues(platform::SoundPlayer& munchies, platform::SoundPlayer& numnum, platform::SoundPlayer& woolbix,
                        platform::SoundPlayer& snailz);

// Gives the cues their file names and opens the two event cues.
void SetUpSoundCues(SoundCues& cues, const std::array<std::string, kSoundCount>& soundFileNames,
                    const ReportError& report);

// A failed open is reported once, naming the file and the cue, and leaves
// the cue silent.
void OpenCue(SoundCue& cue, const ReportError& report);
// Does nothing for a cue whose open failed.
void PlayCue(SoundCue& cue, bool wait, const platform::WhileWaiting& whileWaiting = {});
void CloseCue(SoundCue& cue);

}  // namespace frontend

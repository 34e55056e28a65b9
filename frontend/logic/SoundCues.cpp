/*
 * Ties each cue to a player held by reference and takes it through naming, opening, playing and
 * closing. The file names must be in place before a cue is opened, since OpenCue reads FileName at
 * that moment. Failed links the steps: OpenCue sets it, and both OpenCue and PlayCue return at
 * once when it is set.
 */
#include "frontend/logic/SoundCues.h"

#include "platform/FileNames.h"

namespace frontend {

SoundCues MakeSoundCues(platform::SoundPlayer& munchies, platform::SoundPlayer& numnum, platform::SoundPlayer& woolbix,
                        platform::SoundPlayer& snailz) {
  using platform::DeviceKind;
  return SoundCues{SoundCue(munchies, DeviceKind::WaveAudio, "munchiessound"),
                   SoundCue(numnum, DeviceKind::Automatic, "numnumsound"),
                   SoundCue(woolbix, DeviceKind::Automatic, "woolbixsound"),
                   SoundCue(snailz, DeviceKind::Automatic, "snailzsound")};
}

void SetUpSoundCues(SoundCues& cues, const std::array<std::string, kSoundCount>& names, const ReportError& report) {
  // The constants are positions in the set's lines, which run in another order than the cues:
  // munchiessound comes first here but takes names[3].
  cues.munchiessound.FileName = names[kMunchiesSound];
  cues.numnumsound.FileName = names[kNumnumSound];
  cues.woolbixsound.FileName = names[kWoolbixSound];
  cues.snailzsound.FileName = names[kSnailzSound];
  OpenCue(cues.munchiessound, report);
  OpenCue(cues.numnumsound, report);
}

void OpenCue(SoundCue& cue, const ReportError& report) {
  if (cue.Failed) return;
  try {
    // Thrown inside the outer try, so an empty name is reported the same way as a failed open.
    if (cue.FileName.empty())
      throw SoundCueError(std::string("The graphics set names no sound file for ") + cue.Name + ": its line is empty",
                          platform::kNoIoCode, cue.FileName, "its line is empty");
    try {
      cue.Player.Open(platform::ResolveFileName(cue.FileName), cue.Kind);
    } catch (const std::exception& error) {
      // The sound library's text names neither the file nor the cue.
      throw SoundCueError("Can't open the sound \"" + cue.FileName + "\" for " + cue.Name + ": " + error.what(),
                          platform::kNoIoCode, cue.FileName, error.what());
    }
  } catch (const std::exception& error) {
    // Set before the report, so the cue stays silent even if the callback throws.
    cue.Failed = true;
    report(error);
  }
}

void PlayCue(SoundCue& cue, bool wait, const platform::WhileWaiting& whileWaiting) {
  if (cue.Failed) return;
  cue.Player.Play(wait, whileWaiting);
}

void CloseCue(SoundCue& cue) { cue.Player.Close(); }

}  // namespace frontend

#include "frontend/logic/SoundCues.h"

#include "platform/FileNames.h"

namespace frontend {

SoundCues MakeSoundCues(platform::SoundPlayer& munchies, platform::SoundPlayer& numnum,
                        platform::SoundPlayer& woolbix, platform::SoundPlayer& snailz) {
  using platform::DeviceKind;
  return SoundCues{SoundCue(munchies, DeviceKind::WaveAudio), SoundCue(numnum, DeviceKind::Automatic),
                   SoundCue(woolbix, DeviceKind::Automatic), SoundCue(snailz, DeviceKind::Automatic)};
}

void SetUpSoundCues(SoundCues& cues, const std::array<std::string, kSoundCount>& names, const ReportError& report) {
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
    cue.Player.Open(platform::ResolveFileName(cue.FileName), cue.Kind);
  } catch (const std::exception& error) {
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

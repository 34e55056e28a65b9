// The sounds of a set, opened as the game's cues open them: each by the kind
// of player its cue uses, on a sound system that needs no sound device.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "frontend/logic/SoundCues.h"
#include "platform/ByteFile.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/sound/MixerSoundPlayer.h"
#include "platform/sound/SoundSystem.h"
#include "tools/woolbix-tool/pictures/CheckSet.h"

namespace tool {

namespace {

constexpr int kFirstSoundLine = 14;
// Longer than this, a cue holds up the game: an intro cue keeps the intro on screen.
constexpr std::chrono::seconds kLongSound{60};
constexpr std::array<const char*, frontend::kSoundCount> kCueNames{"woolbixsound", "snailzsound", "numnumsound",
                                                                   "munchiessound"};

// Decoding needs the mixer but no device: the dummy driver is always there.
std::unique_ptr<platform::SoundSystem> StartSoundSystem(std::string& why) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  try {
    return std::make_unique<platform::SoundSystem>();
  } catch (const std::exception& e) {
    why = e.what();
  }
  return nullptr;
}

bool IsWave(const std::string& fileName) {
  try {
    platform::ByteFile file(platform::ResolveFileName(fileName), platform::OpenMode::kRead);
    std::uint8_t head[12];
    const std::string_view magic(reinterpret_cast<const char*>(head), file.Read(head));
    return magic.size() == 12 && magic.substr(0, 4) == "RIFF" && magic.substr(8, 4) == "WAVE";
  } catch (const std::exception&) {
    return false;
  }
}

std::string Seconds(std::chrono::milliseconds length) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(length.count()) / 1000.0);
  return text;
}

// The mixer decodes it, but the wave-audio player refused it: say so.
bool DecodesAnyway(platform::MixerSoundPlayer& player, const std::string& fileName) {
  try {
    player.Open(platform::ResolveFileName(fileName), platform::DeviceKind::Automatic);
    player.Close();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void CheckOne(frontend::SoundCue& cue, platform::MixerSoundPlayer& player, Finding& f) {
  std::string failure;
  frontend::OpenCue(cue, [&failure](const std::exception& e) {
    // The finding names the file and the cue already.
    failure = platform::CauseText(e);
  });
  if (cue.Failed) {
    const bool wave = cue.Kind == platform::DeviceKind::WaveAudio;
    if (!platform::EntryExists(cue.FileName))
      failure = "not found";
    else if (wave && DecodesAnyway(player, cue.FileName))
      failure = "not a WAV: this cue plays wave files only (" + failure + ")";
    f.faults.push_back(failure + ": the game goes on without this cue");
    return;
  }
  f.detail = (IsWave(cue.FileName) ? "WAV, " : "not a WAV, decoded by the mixer, ") + Seconds(player.Length());
  if (player.Length().count() == 0) f.warnings.push_back("it holds no sound");
  if (player.Length() > kLongSound) {
    const bool intro = std::string_view(cue.Name) == "woolbixsound" || std::string_view(cue.Name) == "snailzsound";
    f.warnings.push_back("it plays for " + Seconds(player.Length()) + ", over a minute: " +
                         (intro ? "every level intro waits for it to end" : "it sounds on long after each sheep"));
  }
  frontend::CloseCue(cue);
}

std::string Item(std::size_t line, const std::string& fileName) {
  return "line " + std::to_string(kFirstSoundLine + static_cast<int>(line)) + ", " + kCueNames[line] + ": " +
         Named(fileName);
}

}  // namespace

void CheckSounds(const std::array<std::string, frontend::kSoundCount>& fileNames, SetReport& report) {
  std::string why;
  const std::unique_ptr<platform::SoundSystem> system = StartSoundSystem(why);
  if (!system) {
    for (std::size_t s = 0; s < fileNames.size(); ++s)
      report.Tell(
          Finding{.item = Item(s, fileNames[s]), .faults = {"not checked: the sound system did not start: " + why}});
    return;
  }
  // One player for each line, and the cues made over them as the game makes
  // its own, so that each file meets the kind of player its cue has.
  std::vector<std::unique_ptr<platform::MixerSoundPlayer>> players;
  for (std::size_t s = 0; s < fileNames.size(); ++s)
    players.push_back(std::make_unique<platform::MixerSoundPlayer>(*system));
  frontend::SoundCues cues = frontend::MakeSoundCues(
      *players[frontend::kMunchiesSound], *players[frontend::kNumnumSound], *players[frontend::kWoolbixSound],
      *players[frontend::kSnailzSound]);
  const std::array<frontend::SoundCue*, frontend::kSoundCount> byLine{&cues.woolbixsound, &cues.snailzsound,
                                                                      &cues.numnumsound, &cues.munchiessound};
  for (std::size_t s = 0; s < fileNames.size(); ++s) {
    Finding f{.item = Item(s, fileNames[s])};
    byLine[s]->FileName = fileNames[s];
    CheckOne(*byLine[s], *players[s], f);
    report.Tell(f);
  }
}

}  // namespace tool

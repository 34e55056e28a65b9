// The game exactly as its main starts it (frontend::RunGame), with a probe that watches
// the window and plays it through key events. Run it in a game folder, as
// the game is run.
//
//   woolbix-probe title              print shown_at TIME when the title is up, then
//                                    closing_at TIME as it closes the window
//   woolbix-probe title-hold S       the title screen for S seconds
//   woolbix-probe play-hold S        into play, then S seconds without a key
//   woolbix-probe play [MOST_TICKS]  play the level until it ends
//
// With --pad last, a game controller is plugged in first: one that SDL makes
// inside the program, which the game finds and watches as it would a real one.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "bench/minimal/FirstPaint.h"
#include "bench/probe/Probe.h"
#include "frontend/GameProgram.h"
#include "frontend/GameSession.h"
#include "frontend/Unit1.h"
#include "platform/pad/VirtualPad.h"

namespace {

std::optional<bench::ProbeMode> ModeNamed(const char* name) {
  if (std::strcmp(name, "title") == 0) return bench::ProbeMode::Title;
  if (std::strcmp(name, "title-hold") == 0) return bench::ProbeMode::TitleHold;
  if (std::strcmp(name, "play-hold") == 0) return bench::ProbeMode::PlayHold;
  if (std::strcmp(name, "play") == 0) return bench::ProbeMode::Play;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  bench::PrintMainReached();
  const std::optional<bench::ProbeMode> mode = argc > 1 ? ModeNamed(argv[1]) : std::nullopt;
  if (!mode) {
    std::fprintf(stderr, "usage: %s title | title-hold SECONDS | play-hold SECONDS | play [MOST_TICKS]  [--pad]\n",
                 argv[0]);
    return 2;
  }
  const bool withPad = argc > 2 && std::strcmp(argv[argc - 1], "--pad") == 0;
  const int count = argc > 2 && !(withPad && argc == 3) ? std::atoi(argv[2]) : 0;
  std::optional<platform::VirtualPad> pad;
  if (withPad) pad.emplace();

  std::optional<bench::Probe> probe;
  return frontend::RunGame(argc, argv, [&](frontend::TForm1& form, frontend::GameSession& session) {
    probe.emplace(form, session, *mode, count);
  });
}

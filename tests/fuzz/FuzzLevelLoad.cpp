// The level loader on arbitrary bytes: it loads or refuses, and what it
// loads keeps every invariant.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/IoError.h"
#include "rules/GameState.h"
#include "tests/support/Invariants.h"
#include "tests/support/RecordedEvents.h"

// Returning 0 accepts an outcome and aborting reports a finding; an exception of a type not caught
// here ends the run as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The start value comes from the size alone, so an input replays alike: 10 bytes give 9770.
  platform::ManualClock clock(static_cast<std::uint32_t>(size) * 977u);
  platform::Generator random(clock);
  rules::GameState state;
  testing_support::RecordedEvents events(&state);
  rules::Game game{state, events, random};
  try {
    rules::StartLevel(game, std::span(data, size), "level.lvl");
  } catch (const rules::LevelFileError&) {
    return 0;
  } catch (const platform::IoError& e) {
    // Running out of bytes is the one I/O error that arbitrary input may cause.
    if (e.code() != platform::kReadBeyondEndOfFile) std::abort();
    return 0;
  }
  // Only a load that returned gets here, so a short input must have been refused above; extra
  // bytes are allowed.
  if (size < rules::kLevelFileSize) std::abort();
  const std::string broken = testing_support::CheckInvariants(state, {}, false);
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}

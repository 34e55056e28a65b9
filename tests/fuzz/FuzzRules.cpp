// The rules on an arbitrary level and an arbitrary run of key presses and
// ticks, every invariant checked after every step. Cell bytes below 224 are
// empty ground and the rest are taken modulo 11, so that most inputs make a
// level the loader accepts, about as open as a level a person would draw.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rules/GameState.h"
#include "tests/support/Invariants.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/TestFiles.h"

namespace {

void Require(const std::string& broken, std::size_t step) {
  if (broken.empty()) return;
  std::fprintf(stderr, "step %zu: %s\n", step, broken.c_str());
  std::abort();
}

constexpr std::uint16_t kKeys[] = {rules::kVkUp, rules::kVkDown, rules::kVkLeft, rules::kVkRight, rules::kVkEscape};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < rules::kLevelFileSize) return 0;
  std::string level(reinterpret_cast<const char*>(data), rules::kLevelFileSize);
  for (std::size_t i = 1; i < level.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(level[i]);
    level[i] = static_cast<char>(byte < 224 ? rules::Empty : byte % (rules::kHighestCellCode + 1));
  }

  platform::ManualClock clock(static_cast<std::uint32_t>(data[0]) * 86'399u);
  platform::Generator random(clock);
  rules::GameState state;
  testing_support::RecordedEvents events(&state);
  rules::Game game{state, events, random};
  try {
    rules::StartLevel(game, testing_support::AsBytes(level), "level.lvl");
  } catch (const std::exception&) {
    return 0;
  }
  state.Running = 1;
  Require(testing_support::CheckInvariants(state, {}, false), 0);

  for (std::size_t at = rules::kLevelFileSize; at < size; ++at) {
    const std::uint8_t command = data[at];
    const testing_support::Progress before = testing_support::ProgressOf(state);
    const bool running = state.Running == 1;
    bool keyPressed = false;
    if (command < 5) {
      rules::Keypress(game, kKeys[command]);
      keyPressed = running;
    } else if (command < 8) {
      state.Running = 1;  // back to play, as after a new level intro
      continue;
    } else {
      clock.Advance(500u * (command - 7u));
      rules::Timer1Timer(game);
    }
    Require(testing_support::CheckInvariants(state, before, keyPressed, false), at);
  }
  Require(testing_support::CheckInvariants(state, testing_support::ProgressOf(state), false), size);
  return 0;
}

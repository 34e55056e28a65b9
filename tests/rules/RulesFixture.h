// A game on a fixed clock, on levels built in code.
#pragma once

#include <gtest/gtest.h>

#include "platform/Random.h"
#include "rules/GameState.h"
#include "rules/HeadlessGame.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/RecordedEvents.h"

namespace rules_test {

using namespace rules;
using testing_support::LevelBuilder;

inline std::pair<int, int> At(const Creature& c) { return {c.X, c.Y}; }
inline std::pair<int, int> PlayerAt(const GameState& s) { return {s.PlayerX, s.PlayerY}; }

class RulesTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  HeadlessGame headless{1000};
  platform::ManualClock& clock = headless.Clock;
  platform::Generator& random = headless.Random;
  GameState& state = headless.State;
  testing_support::RecordedEvents events{&state};
  Game game{state, events, random};

  RulesTest() { headless.Events = &events; }

  // Starts the level and begins play, as the window does after its intro.
  void Play(const LevelBuilder& level) {
    headless.Start(level.data(), "level.lvl");
    events.names.clear();
  }
  void Start(const LevelBuilder& level, const std::string& name = "level.lvl") { StartLevel(game, level.data(), name); }
  // A generator as the rules will see it right after seeding from `ms`.
  platform::Generator SeededAt(std::uint32_t ms) const {
    platform::Generator g(clock);
    g.Seed(ms);
    return g;
  }
  // The first clock reading from `from` on whose draws `wanted` holds.
  template <typename Wanted>
  std::uint32_t FindClock(Wanted wanted, std::uint32_t from = 0) const {
    for (std::uint32_t ms = from; ms < from + 100000; ++ms) {
      platform::Generator g = SeededAt(ms);
      if (wanted(g)) return ms;
    }
    ADD_FAILURE() << "no clock reading gives the draws wanted";
    return from;
  }
  std::vector<std::string> Events() {
    std::vector<std::string> names = std::move(events.names);
    events.names.clear();
    return names;
  }
};

}  // namespace rules_test

// A game played where no window shows it: the automatic players, the
// scripted run, the soak and the benchmarks. It owns what the window owns
// for the rules (the state, the clock and the generator it seeds from) and
// moves on only when told, a key press or a tick at a time, so that the
// same level, clock and keys always play the same game.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Random.h"
#include "rules/GameState.h"

namespace rules {

class HeadlessGame {
 public:
  // Nobody hears of what happens unless `events` is given; the events'
  // TitleRequested must stop play as the title screen does.
  HeadlessGame() = default;
  explicit HeadlessGame(std::uint32_t clockReading, GameEvents* events = nullptr);
  // A copy plays on from the same point on a clock and a generator of its
  // own, telling the same events.
  HeadlessGame(const HeadlessGame& other);
  HeadlessGame& operator=(const HeadlessGame& other);

  // The level started and play begun, as the window does after its intro.
  // A level that cannot be loaded throws with the loader's errors, and play
  // is left as it was.
  void Start(std::span<const std::uint8_t> bytes, const std::string& fileName = {});
  void Start(const std::string& fileName);

  void Press(std::uint16_t key);
  // The clock moves on by the timer's interval, then the timer fires.
  void Tick();

  bool Over() const { return State.Running != 1; }
  bool Won() const { return Over() && State.SheepEaten >= State.SheepNeeded; }

  GameState State;
  platform::ManualClock Clock;
  platform::Generator Random{Clock};
  GameEvents* Events = nullptr;

 private:
  template <typename Play>
  void WithGame(Play play);
};

}  // namespace rules

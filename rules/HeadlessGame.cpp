/*
 * Each call lends the rules a short-lived Game over this object's own state and generator, so what
 * must last from one call to the next lives in the members.
 */
#include "rules/HeadlessGame.h"

#include "rules/SilentEvents.h"

namespace rules {

HeadlessGame::HeadlessGame(std::uint32_t clockReading, GameEvents* events) : Clock(clockReading), Events(events) {}

// The generator reads the clock it was made with; a copy's must read the
// copy's own.
HeadlessGame::HeadlessGame(const HeadlessGame& other) : State(other.State), Clock(other.Clock), Events(other.Events) {
  // Only the seed is carried over: Random is already bound to this object's Clock by its member
  // initialiser.
  Random.Seed(other.Random.seed());
}

HeadlessGame& HeadlessGame::operator=(const HeadlessGame& other) {
  State = other.State;
  Clock = other.Clock;
  Random.Seed(other.Random.seed());
  Events = other.Events;
  return *this;
}

template <typename Play>
void HeadlessGame::WithGame(Play play) {
  SilentEvents silent;
  // Game keeps a reference to its events, so silent has to outlive the call to play.
  Game game{State, Events != nullptr ? *Events : silent, Random};
  play(game);
}

void HeadlessGame::Start(std::span<const std::uint8_t> bytes, const std::string& fileName) {
  WithGame([&](Game& game) { StartLevel(game, bytes, fileName); });
  // Skipped when StartLevel throws, so Running keeps its earlier value.
  State.Running = 1;
}

void HeadlessGame::Start(const std::string& fileName) {
  WithGame([&](Game& game) { StartLevel(game, fileName); });
  State.Running = 1;
}

void HeadlessGame::Press(std::uint16_t key) {
  WithGame([&](Game& game) { Keypress(game, key); });
}

void HeadlessGame::Tick() {
  Clock.Advance(kTickMilliseconds);
  WithGame([](Game& game) { Timer1Timer(game); });
}

}  // namespace rules

// How fast play goes: the time between two ticks. The rules are the same at
// every speed; a slower one gives a player more time for each move.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "rules/GameState.h"

namespace frontend {

enum class PlaySpeed : std::uint8_t { Normal, Relaxed, Slow };

inline constexpr std::array kPlaySpeeds = {PlaySpeed::Normal, PlaySpeed::Relaxed, PlaySpeed::Slow};

inline constexpr int TickInterval(PlaySpeed speed) {  // ms
  switch (speed) {
    case PlaySpeed::Normal: break;
    case PlaySpeed::Relaxed: return 750;
    case PlaySpeed::Slow: return 1000;
  }
  return int{rules::kTickMilliseconds};
}

inline constexpr const char* SpeedName(PlaySpeed speed) {
  switch (speed) {
    case PlaySpeed::Normal: break;
    case PlaySpeed::Relaxed: return "relaxed";
    case PlaySpeed::Slow: return "slow";
  }
  return "normal";
}

// One step slower (positive) or faster, kept within the three.
inline constexpr PlaySpeed StepSpeed(PlaySpeed speed, int steps) {
  const int at = std::clamp(static_cast<int>(speed) + steps, 0, static_cast<int>(kPlaySpeeds.size()) - 1);
  return kPlaySpeeds[static_cast<std::size_t>(at)];
}

}  // namespace frontend

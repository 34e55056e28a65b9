// The game's one pseudo-random generator and the clock that seeds it.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::uint32_t kMillisecondsPerDay = 86'400'000;

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since local midnight, 0 to 86,399,999.
  virtual std::uint32_t MillisecondsSinceMidnight() const = 0;
};

// Local time of day, from the system.
class SystemClock final : public Clock {
 public:
  std::uint32_t MillisecondsSinceMidnight() const override;
};

// A clock that moves only when told: scripted runs and tests.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::uint32_t ms = 0) : ms_(ms % kMillisecondsPerDay) {}
  std::uint32_t MillisecondsSinceMidnight() const override { return ms_; }
  void Set(std::uint32_t ms) { ms_ = ms % kMillisecondsPerDay; }
  // Moves on, wrapping past midnight.
  void Advance(std::uint32_t ms) { ms_ = static_cast<std::uint32_t>((std::uint64_t{ms_} + ms) % kMillisecondsPerDay); }

 private:
  std::uint32_t ms_;
};

// A linear congruential generator: seed = seed * 134775813 + 1 (mod 2^32),
// and a draw below n takes the high part of seed * n.
class Generator {
 public:
  explicit Generator(const Clock& clock) : clock_(&clock) {}
  void SeedFromClock() { seed_ = clock_->MillisecondsSinceMidnight(); }
  void Seed(std::uint32_t seed) { seed_ = seed; }
  std::uint32_t seed() const { return seed_; }
  // A value from 0 to n - 1; n must be at least 1.
  std::uint32_t Random(std::uint32_t n) {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<std::uint32_t>((std::uint64_t{seed_} * n) >> 32);
  }

 private:
  const Clock* clock_;
  std::uint32_t seed_ = 0;
};

}  // namespace platform

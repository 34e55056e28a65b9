/*
 * Works out the local time of day in milliseconds from a single reading of the system clock, so
 * that seconds and milliseconds belong to the same instant.
 */
#include "platform/Random.h"

#include <chrono>
#include <ctime>

namespace platform {

std::uint32_t SystemClock::MillisecondsSinceMidnight() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::uint64_t total = ((std::uint64_t(local.tm_hour) * 60 + std::uint64_t(local.tm_min)) * 60 +
                               std::uint64_t(local.tm_sec)) *
                                  1000 +
                              std::uint64_t(ms);
  // A leap second, 23:59:60, would give 86,400,000 and wraps to 0.
  return static_cast<std::uint32_t>(total % kMillisecondsPerDay);
}

}  // namespace platform

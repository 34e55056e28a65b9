/*
 * Checks the random generator against its arithmetic, its spread and its seeding, with a clock set
 * by hand so that each run repeats.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"

namespace {

using platform::Generator;
using platform::ManualClock;

TEST(RandomTest, FollowsTheLinearCongruentialStep) {
  ManualClock clock(0);
  Generator g(clock);
  g.Seed(0);
  // seed 1: (1 * 10) >> 32 == 0
  EXPECT_EQ(g.Random(10), 0u);
  // Every draw steps the seed to seed * 134775813 + 1, so 0 becomes 1; the result is the high half
  // of the new seed times n.
  EXPECT_EQ(g.seed(), 1u);
  // seed 134775814
  EXPECT_EQ(g.Random(100), static_cast<std::uint32_t>((134775814ull * 100) >> 32));
  EXPECT_EQ(g.seed(), 134775814u);
  g.Seed(0xffffffffu);
  // The step wraps modulo 2^32.
  EXPECT_EQ(g.Random(1), 0u);
  EXPECT_EQ(g.seed(), static_cast<std::uint32_t>(0xffffffffull * 134775813ull + 1));
}

TEST(RandomTest, DrawsStayBelowNAndCoverIt) {
  ManualClock clock(12345);
  Generator g(clock);
  g.SeedFromClock();
  int seen[5] = {};
  for (int i = 0; i < 5000; ++i) {
    const std::uint32_t v = g.Random(5);
    ASSERT_LT(v, 5u);
    ++seen[v];
  }
  // An even spread would give 1000 each.
  for (int count : seen) EXPECT_GT(count, 800);
}

TEST(RandomTest, SeedsFromTheClockAndTheClockWrapsAtMidnight) {
  ManualClock clock(86'399'800);
  Generator g(clock);
  g.SeedFromClock();
  EXPECT_EQ(g.seed(), 86'399'800u);
  clock.Advance(500);
  // 86,399,800 + 500 passes the day's 86,400,000 by 300.
  EXPECT_EQ(clock.MillisecondsSinceMidnight(), 300u);
  g.SeedFromClock();
  EXPECT_EQ(g.seed(), 300u);
  EXPECT_LT(platform::SystemClock().MillisecondsSinceMidnight(), platform::kMillisecondsPerDay);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // No sound card is needed, and none is disturbed.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The audio thread must not be forked half-way; death tests start afresh.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // No sound card is needed, and none is disturbed.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

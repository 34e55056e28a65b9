/*
 * Opens real sound systems on the driver the environment names, one at a time in scopes of their
 * own, to check what construction yields, what it leaves to the program, and what it throws.
 */
#include "platform/sound/SoundSystem.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/SoundError.h"

namespace {

TEST(SoundSystemTest, OpensTheDeviceWithAShortBuffer) {
  platform::SoundSystem system;
  EXPECT_GT(system.Frequency(), 0);
  EXPECT_GT(system.BytesPerFrame(), 0);
}

TEST(SoundSystemDeathTest, LeavesInterruptAndTerminateToTheProgram) {
  for (int signal : {SIGINT, SIGTERM}) {
    // A handler that swallowed the signal would let raise return, and the child would end by
    // _Exit(0), which KilledBySignal rejects.
    EXPECT_EXIT(
        {
          platform::SoundSystem system;
          std::raise(signal);
          std::_Exit(0);
        },
        testing::KilledBySignal(signal), "")
        << signal;
  }
}

TEST(SoundSystemTest, CanBeStartedAgainAfterItEnded) {
  { platform::SoundSystem first; }
  platform::SoundSystem second;
  EXPECT_EQ(second.ReserveChannel(), 0);
}

TEST(SoundSystemTest, NoDeviceIsAnErrorWithSdlsText) {
  const std::string saved = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  try {
    platform::SoundSystem system;
    ADD_FAILURE() << "a sound system without a device";
  } catch (const platform::SoundError& error) {
    EXPECT_STRNE(error.what(), "");
  }
  // Restored before the last construction, which then shows that a failed start does not block a
  // later one.
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  platform::SoundSystem afterwards;
}

}  // namespace

/*
 * Checks two ways of ending the program. Each runs in a child process under EXPECT_EXIT, which
 * compares the exit code and matches the child's stderr.
 */
#include "platform/qt/FatalError.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/FakeMessageBoxes.h"

namespace {

TEST(FatalErrorDeathTest, ShowsTheBoxThenEndsTheProgramWithCodeZero) {
  // The box is written out, so the surviving test can read it.
  testing_support::FakeMessageBoxes boxes;
  boxes.print = true;
  // The closing $ lets nothing follow the box on stderr.
  EXPECT_EXIT(platform::FatalError(boxes, nullptr, "gfx.dat not found"), testing::ExitedWithCode(0),
              "\\[Error\\|gfx.dat not found\\|stop\\]$");
}

TEST(FatalErrorDeathTest, EndingNowKeepsTheCodeAndWhatWasWritten) {
  EXPECT_EXIT(
      {
        std::fputs("written before the end", stderr);
        platform::EndProgramNow(3);
      },
      testing::ExitedWithCode(3), "written before the end");
}

}  // namespace

// The main of every window test: one application object for the whole run,
// no screen and no sound card unless the caller says otherwise (a screenshot
// under Xvfb sets its own platform).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Death tests start the program afresh rather than fork a process that
  // already runs Qt's threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}

/*
 * Checks how the program ends, both with a box and at once. Each ending runs in a child process,
 * and the parent compares its exit code and error output.
 */
#include "platform/qt/FatalError.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/qt/FakeMessageBoxes.h"

namespace {

// The box writes what it shows, so the surviving test can read it from the
// ended program's output.
class PrintingBoxes final : public platform::MessageBoxes {
 public:
  void Show(QWidget*, const QString& caption, const QString& text, platform::BoxIcon icon) override {
    // Goes to stderr because that is the stream EXPECT_EXIT matches.
    std::fprintf(stderr, "[%s|%s|%s]", qPrintable(caption), qPrintable(text),
                 icon == platform::BoxIcon::Stop ? "stop" : "other");
  }
};

TEST(FatalErrorDeathTest, ShowsTheBoxThenEndsTheProgramWithCodeZero) {
  PrintingBoxes boxes;
  // The pattern is a regular expression, hence the escaped bracket and bars; the closing $ demands
  // that nothing is printed after the box.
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

/*
 * Runs handlers that throw through ErrorReport and reads from the fake boxes what the user would
 * have seen. An exception that leaves a handler ends in one box with the stop icon, under the
 * program's title, and Run returns so that the next handler can start.
 */
#include "platform/qt/ErrorReport.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/IoError.h"
#include "tests/support/FakeMessageBoxes.h"

namespace {

using platform::BoxIcon;
using platform::ErrorReport;
using testing_support::FakeMessageBoxes;

class ErrorReportTest : public testing::Test {
 protected:
  // Declared before report, which is built from it and so must also go first.
  FakeMessageBoxes boxes;
  ErrorReport report{boxes, QStringLiteral("Mr Woolbix!")};
};

TEST_F(ErrorReportTest, AnEscapedErrorIsShownOnceAndTheHandlerIsAbandoned) {
  bool restOfHandler = false;
  report.Run(nullptr, [&] {
    // The throw leaves the handler, so the flag below it stays false.
    throw platform::IoError(platform::kFileNotFound, "level1.lev");
    restOfHandler = true;
  });
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("File not found."));
  EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Mr Woolbix!"));
  EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Stop);
  EXPECT_FALSE(restOfHandler);

  bool nextHandler = false;
  report.Run(nullptr, [&] { nextHandler = true; });
  EXPECT_TRUE(nextHandler) << "the program did not go on";
  EXPECT_EQ(boxes.shown.size(), 1u) << "a handler that ends well shows nothing";
}

TEST_F(ErrorReportTest, EveryKindOfThrownThingEndsInOneStopBox) {
  struct Case {
    const char* name;
    std::function<void()> handler;
    QString text;
  };
  // The text shown is the exception's own with a full stop added: "level 101" becomes "level 101."
  // and the byte F6 is shown as ö. A thrown int has no text and gets a fixed one.
  const Case cases[] = {
      {"io error", [] { throw platform::IoError(105, "gfx.dat"); }, "I/O error 105."},
      {"sound error", [] { throw std::runtime_error("Couldn't open munch.wav"); }, "Couldn't open munch.wav."},
      {"logic error", [] { throw std::out_of_range("level 101"); }, "level 101."},
      {"8-bit text", [] { throw std::runtime_error("Datei sch\xF6n"); }, QString::fromUtf8("Datei schön.")},
      {"not an exception", [] { throw 42; }, "Unknown error."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The boxes are shared by the cases, so the count of one needs a clean start.
    boxes.shown.clear();
    report.Run(nullptr, c.handler);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, c.text);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Mr Woolbix!"));
    EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Stop);
  }
}

TEST_F(ErrorReportTest, ABoxThatFailsItselfStillLetsTheProgramGoOn) {
  // The throw comes from inside the box, while Run is already dealing with an error. It must not
  // get out of Run, whether the handler threw an exception or an int; two boxes recorded show that
  // both were tried.
  boxes.onShow = [] { throw std::bad_alloc(); };
  report.Run(nullptr, [] { throw std::runtime_error("first"); });
  report.Run(nullptr, [] { throw 1; });
  EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST(ErrorReportCaptionTest, TheTitleIsCutToSixtyThreeCharacters) {
  // Exactly at the limit: 63 characters pass whole, and a 64th is dropped.
  const QString long63 = QString(63, QLatin1Char('m'));
  const struct {
    QString title;
    QString caption;
  } cases[] = {
      {"Mr Woolbix Graphics Manager", "Mr Woolbix Graphics Manager"},
      {long63, long63},
      {long63 + "x", long63},
      {QString(300, QLatin1Char('w')), QString(63, QLatin1Char('w'))},
  };
  for (const auto& c : cases) {
    FakeMessageBoxes boxes;
    ErrorReport report(boxes, c.title);
    report.Run(nullptr, [] { throw std::runtime_error("x"); });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, c.caption);
  }
}

}  // namespace

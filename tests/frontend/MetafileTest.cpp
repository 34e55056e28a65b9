// Final pictures in the Windows metafile format, from metafiles the test
// writes record by record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <QPushButton>

#include "frontend/GraphicsSet.h"
#include "tests/support/GameFolder.h"
#include "tests/support/MetafileWriter.h"
#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

using testing_support::Metafile;

class MetafileTest : public testing::Test {
 protected:
  // Each call overwrites the same file, so one test can load several metafiles in turn. Failures
  // leave as exceptions from LoadPicture.
  QImage Load(const std::string& bytes) {
    folder.WriteBytes("final.wmf", bytes);
    return frontend::LoadPicture("final.wmf");
  }
  // Makes the bare name final.wmf resolve, as its folder is the current directory.
  GameFolder folder;
};

TEST_F(MetafileTest, IsDrawnAtItsOwnSizeAtNinetySixPixelsAnInch) {
  // Red left half, blue right half; at 96 units an inch one unit is a pixel,
  // at 1440 (the old drawing programs' twips) fifteen are.
  struct Case {
    int width, height, perInch;
    QSize shown;
  };
  // Size in pixels is units times 96 divided by units an inch: 1200 * 96 / 1440 = 80 and 600 * 96
  // / 1440 = 40.
  for (const Case& c : {Case{40, 30, 96, {40, 30}}, Case{1200, 600, 1440, {80, 40}}}) {
    SCOPED_TRACE(c.perInch);
    const QImage picture = Load(Metafile(c.width, c.height, c.perInch)
                                    .Fill(0, 0, c.width / 2, c.height, 255, 0, 0)
                                    .Fill(c.width / 2, 0, c.width, c.height, 0, 0, 255)
                                    .Bytes());
    ASSERT_EQ(picture.size(), c.shown);
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(255, 0, 0));
    // Samples keep three pixels away from the seam: at a width of 80 they are at x = 37 and x =
    // 43, so a softened edge at 40 would not matter.
    EXPECT_EQ(picture.pixelColor(c.shown.width() / 2 - 3, c.shown.height() - 3), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(c.shown.width() / 2 + 3, 2), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(c.shown.width() - 2, c.shown.height() - 2), QColor(0, 0, 255));
  }
}

// The PostScript fonts libwmf asks for are found among the Liberation fonts.
TEST_F(MetafileTest, TextIsDrawnInTheFontsAtHand) {
  const QImage picture = Load(
      Metafile(200, 60, 96).Fill(0, 0, 200, 60, 255, 255, 255).Text(10, 10, 40, "WELL DONE").Bytes());
  ASSERT_EQ(picture.size(), QSize(200, 60));
  int dark = 0;
  // Counts the pixels with a grey value below 96. The ground is filled white first, so dark ones
  // can come only from the text.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 96;
  // Of 12000 pixels more than 1000 must be dark, a loose bound that does not depend on the exact
  // letter shapes.
  EXPECT_GT(dark, 1000) << "no text to speak of";
  EXPECT_EQ(picture.pixelColor(5, 55), QColor(255, 255, 255)) << "below and left of the text";
}

// A 4096 x 4096 metafile of `whole` fills of the whole picture, `small`
// fills of `side` x `side` units, and `beyond` fills far past its edges.
Metafile LargePicture(int whole, int small, int side, int beyond) {
  Metafile picture(4096, 4096, 96);
  for (int i = 0; i < whole; ++i) picture.Fill(0, 0, 4096, 4096, 255, 255, static_cast<std::uint8_t>(i));
  for (int i = 0; i < small; ++i) picture.Fill(i * 100, i * 100, i * 100 + side, i * 100 + side, 255, 0, 0);
  for (int i = 0; i < beyond; ++i) picture.Fill(-30000, -30000, 30000, 30000, 0, 0, static_cast<std::uint8_t>(i));
  return picture;
}

// Each record is charged what its own rectangle may paint, so a large
// picture of a background and a few dozen shapes is drawn.
TEST_F(MetafileTest, ALargePictureOfAFewDozenShapesIsDrawn) {
  const QImage picture = Load(LargePicture(1, 40, 200, 0).Bytes());
  ASSERT_EQ(picture.size(), QSize(300, 300));
  EXPECT_EQ(picture.pixelColor(50, 50), QColor(255, 0, 0));
  EXPECT_EQ(picture.pixelColor(250, 50), QColor(255, 255, 0));
}

TEST_F(MetafileTest, WhatCannotBeDrawnIsRefusedWithItsReason) {
  const std::string whole = Metafile(40, 30, 96).Fill(0, 0, 40, 30, 0, 255, 0).Bytes();
  // A few KB of fills over the whole picture, each painting every pixel shown.
  Metafile fills(300, 300, 96);
  for (int i = 0; i < 400; ++i) fills.Fill(0, 0, 300, 300, 0, 255, static_cast<std::uint8_t>(i));
  struct Case {
    const char* name;
    std::string bytes;
    std::string reason;  // its end, when the test knows it
  };
  const Case cases[] = {
      {"cut short", whole.substr(0, 40), ""},
      {"larger than a picture may be", Metafile(30000, 30000, 96).Fill(0, 0, 10, 10, 0, 255, 0).Bytes(),
       "30000 x 30000 pixels, larger than a picture may be (4096 a side)"},
      {"no metafile at all", "GIF89a, or so it says", ""},
      {"more drawing than a picture may take", fills.Bytes(),
       "1604 records over 300 x 300 pixels, more than a picture may take to draw"},
      {"a few fills of a large picture", LargePicture(3, 0, 4096, 0).Bytes(),
       "16 records over 4096 x 4096 pixels, more than a picture may take to draw"},
      {"shapes far larger than the picture", LargePicture(0, 0, 0, 3).Bytes(),
       "16 records over 4096 x 4096 pixels, more than a picture may take to draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Load(c.bytes);
      ADD_FAILURE() << "drawn";
    } catch (const std::exception& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("Can't load the picture \"final.wmf\": ")) << e.what();
      EXPECT_TRUE(std::string(e.what()).ends_with(c.reason)) << e.what();
    }
  }
}

// The final screen shows the view's 300 x 300 pixels of it, from its top-left
// corner: only they are drawn, and each record paints no more than they.
TEST_F(MetafileTest, ALargeMetafileIsDrawnOnlyAsFarAsItIsShown) {
  const QImage picture = Load(
      Metafile(1000, 800, 96).Fill(0, 0, 1000, 800, 0, 0, 255).Fill(0, 0, 150, 800, 255, 0, 0).Bytes());
  ASSERT_EQ(picture.size(), QSize(300, 300));
  EXPECT_EQ(picture.pixelColor(10, 10), QColor(255, 0, 0));
  EXPECT_EQ(picture.pixelColor(145, 298), QColor(255, 0, 0));
  EXPECT_EQ(picture.pixelColor(155, 10), QColor(0, 0, 255));
  EXPECT_EQ(picture.pixelColor(298, 298), QColor(0, 0, 255));
}

// As the game shows it: the final screen after the last level.
TEST_F(WindowTest, AMetafileFinalPictureShowsOnTheFinalScreen) {
  WriteGame({OneStepWin()});
  std::vector<std::string> lines = GameFolder::StandardSetLines();
  lines.at(19) = "final.wmf";
  folder.WriteGraphicsSet(lines);
  folder.WriteBytes("final.wmf", Metafile(60, 40, 96).Fill(0, 0, 60, 40, 0, 128, 0).Bytes());
  OpenWindow();
  WinTheOneStepGame();
  ASSERT_EQ(Visible(), kFinalScreen);
  EXPECT_TRUE(boxes.shown.empty()) << BoxTexts().front();
  EXPECT_EQ(form->aboutimage->Picture().size(), QSize(60, 40));
  EXPECT_EQ(form->aboutimage->Picture().pixelColor(30, 20), QColor(0, 128, 0));
}

}  // namespace
}  // namespace frontend_test

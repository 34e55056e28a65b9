/*
 * Tests the picture script language by drawing tiny pictures and checking their pixels. Render
 * writes a script into the fixture's temporary folder and passes it to RenderPicture; Rows turns
 * an image into text, so that an expected picture can be read in the test. Fonts and included
 * files go into the same folder before the script that names them is rendered. Faults arrive as
 * ContentError, whose text is searched for the file, the line where there is one, and the reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LevelBuilder.h"
#include "tools/contentgen/Picture.h"

namespace contentgen {
namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255};

class PictureScriptTest : public ::testing::Test {
 protected:
  Picture Render(const std::string& script) {
    WriteFile(dir_ / "s.art", script);
    return RenderPicture(dir_ / "s.art");
  }
  // The picture's pixels as rows of '#' (white) and '.' (black).
  std::vector<std::string> Rows(const Image& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height; ++y) {
      std::string row;
      // '?' stands for any other colour, so a blended edge cannot pass for black or white.
      for (int x = 0; x < image.width; ++x)
        row += image.at(x, y) == kWhite ? '#' : image.at(x, y) == kBlack ? '.' : '?';
      rows.push_back(row);
    }
    return rows;
  }
  TempDir dir_;
};

TEST_F(PictureScriptTest, ShapesLandOnTheirPixels) {
  // The line runs through pixel centres at y 3.5, from x 1.5 to 5.5, and must fill columns 1 to 5
  // of row 3, both ends included.
  const Picture p = Render(
      "picture 6 4 8\n"
      "smooth 1\n"
      "colour paper #000000\n"
      "colour ink #ffffff\n"
      "fill paper\n"
      "rect ink 0 0 2 1   # a comment\n"
      "line ink 1 1.5 3.5 5.5 3.5\n");
  EXPECT_EQ(p.bitsPerPixel, 8);
  EXPECT_EQ(Rows(p.image), (std::vector<std::string>{"##....", "......", "......", ".#####"}));
}

TEST_F(PictureScriptTest, DrawingsAreReusedMovedScaledAndMirrored) {
  // Scale 2 also doubles the offsets inside the drawing: the second dot of "two" lands at (6, 2),
  // past the right edge, and is cut off. Mirroring flips the last dot about x 4, so it covers
  // column 3.
  const Picture p = Render(
      "picture 6 4\n"
      "smooth 1\n"
      "fill #000000\n"
      "define dot\n"
      "  rect #ffffff 0 0 1 1\n"
      "end\n"
      "define two\n"
      "  use dot 0 0\n"
      "  use dot 1 1\n"
      "end\n"
      "use two 0 0\n"
      "use two 4 0 scale 2\n"
      "use dot 4 3 mirror\n");
  EXPECT_EQ(Rows(p.image), (std::vector<std::string>{"#...##", ".#..##", "......", "...#.."}));
}

TEST_F(PictureScriptTest, SamplesAPixelAverageTheEdges) {
  const Picture p = Render("picture 2 1\nsmooth 4\nfill #000000\nrect #ffffff 0 0 1.5 1\n");
  EXPECT_EQ(p.image.at(0, 0), kWhite);
  EXPECT_EQ(p.image.at(1, 0), (Rgb{128, 128, 128}));  // half of the samples
  // Alpha 80 hex is 128, so the first cover gives 128 and the second adds 127 * 128 / 255, about
  // 63.7, which makes 191.7.
  const Picture seeThrough = Render("picture 1 1\nfill #000000\nrect #ffffff80 0 0 1 1\nrect #ffffff80 0 0 1 1\n");
  EXPECT_EQ(seeThrough.image.at(0, 0).r, 192);  // two covers of 128/255 leave (127/255)^2 of the black
}

TEST_F(PictureScriptTest, TextPixelsAndIncludedFilesDraw) {
  WriteFile(dir_ / "font.txt", "height 2\nspacing 1\nglyph A\nX.\n.X\nglyph b\nX\n");
  WriteFile(dir_ / "keys.art", "key w #ffffff\n");
  // The text is 2 + 1 + 1 pixels wide with its spacing, so right alignment at 6 starts it at
  // column 2. Glyph b gives one row of the font's two, and the other stays blank. In the pixel
  // block, w is the key from keys.art and dots leave the background.
  const Picture p = Render(
      "picture 6 4\n"
      "smooth 1\n"
      "fill #000000\n"
      "font font.txt\n"
      "text #ffffff 1 6 0 \"Ab\" right\n"
      "include keys.art\n"
      "pixels 0 2 1\n"
      "  w.w\n"
      "  .w.\n"
      "end\n");
  EXPECT_EQ(Rows(p.image), (std::vector<std::string>{"..#..#", "...#..", "#.#...", ".#...."}));
}

TEST_F(PictureScriptTest, ScatteringIsTheSameEveryTimeAndFollowsItsSeed) {
  const std::string grass = "picture 20 20\nfill #000000\ngrass #ffffff #808080 30 SEED 0 5 20 15 6 1\n";
  const auto withSeed = [&](const char* seed) {
    std::string s = grass;
    s.replace(s.find("SEED"), 4, seed);
    return Render(s).image;
  };
  EXPECT_EQ(withSeed("7"), withSeed("7"));
  EXPECT_NE(withSeed("7"), withSeed("8"));
}

TEST_F(PictureScriptTest, FaultsNameTheFileAndLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  // A define without its end is reported at the line that opened it, and a missing include under
  // its own name.
  const Case cases[] = {
      {"picture 2 2\nsplash #ffffff\n", "s.art:2: unknown command \"splash\""},
      {"picture 2 2\nfill teal\n", "s.art:2: unknown colour \"teal\""},
      {"fill #ffffff\n", "s.art:1: drawing before \"picture WIDTH HEIGHT\""},
      {"picture 2 2 16\n", "s.art:1: a bitmap has 4, 8 or 24 bits a pixel"},
      {"picture 2 2\nrect #ffffff 0 0 one 1\n", "s.art:2: expected a number for the width, not \"one\""},
      {"picture 2 2\ndefine x\nrect #ffffff 0 0 1 1\n", "s.art:2: no \"end\" for this \"define\""},
      {"picture 2 2\nuse ghost 0 0\n", "s.art:2: no drawing named \"ghost\""},
      {"picture 2 2\ntext #ffffff 1 0 0 \"hi\"\n", "s.art:2: text before \"font FILE\""},
      {"picture 2 2\nrect #ffffff 0 0 1 1 9\n", "s.art:2: unexpected \"9\""},
      {"picture 2 2\ninclude missing.art\n", "missing.art: cannot be read"},
      {"picture 2 2\ntext #ffffff 1 0 0 \"unclosed\n", "s.art:2: a quoted text is not closed"},
  };
  for (const Case& c : cases) {
    try {
      Render(c.script);
      // ADD_FAILURE, unlike FAIL, does not return, so the remaining cases still run.
      ADD_FAILURE() << "no fault for: " << c.script;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace contentgen

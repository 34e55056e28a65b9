// The built-in pictures as the windows load them, through Qt's resources,
// and the set's bitmaps as Qt reads them.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <filesystem>

#include "tools/contentgen/Bmp.h"

namespace contentgen {
namespace {

// WOOLBIX_GAME_DIR has to come from the build as a path string; the tests below expect the folders
// day and night of bitmaps in it.
const std::filesystem::path kGameDir = WOOLBIX_GAME_DIR;

// A name that can't be opened gives empty bytes instead of a failure here, so it is for the
// caller's checks to notice.
Bytes ResourceBytes(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  return Bytes(data.begin(), data.end());
}

// Goes through RGB888 first, so palette and true colour pictures of any depth end up as the same
// plain 8-bit channels and can be compared with ==. Alpha is dropped on the way.
Image FromQt(const QImage& loaded) {
  const QImage rgb = loaded.convertToFormat(QImage::Format_RGB888);
  Image image(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb c = rgb.pixel(x, y);
      image.at(x, y) = {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                        static_cast<std::uint8_t>(qBlue(c))};
    }
  return image;
}

TEST(ResourcesTest, EveryBuiltInPictureLoadsAtItsSizeAndDepth) {
  struct Case {
    const char* name;
    int width, height, bits;  // bits 0: a PNG of at most 16 colours
  };
  const Case cases[] = {
      {":/woolbix/logo.bmp", 385, 156, 8},      {":/woolbix/lamb.bmp", 284, 319, 8},
      {":/woolbix/legend.bmp", 300, 300, 8},    {":/woolbix/sheepbutton.bmp", 30, 30, 4},
      {":/woolbix/snailbutton.bmp", 30, 30, 4}, {":/woolbix/keybutton.bmp", 30, 30, 4},
      {":/woolbix/woolbix.png", 32, 32, 0},     {":/woolart/woolart.png", 32, 32, 0},
  };
  for (const Case& c : cases) {
    const QPixmap pixmap(QString::fromLatin1(c.name));
    // Stops the whole test at the first missing picture, as its size and bytes would mean nothing.
    ASSERT_FALSE(pixmap.isNull()) << c.name;
    EXPECT_EQ(pixmap.width(), c.width) << c.name;
    EXPECT_EQ(pixmap.height(), c.height) << c.name;
    const Bytes raw = ResourceBytes(QString::fromLatin1(c.name));
    if (c.bits != 0) {
      EXPECT_EQ(DecodeBmp(raw).bitsPerPixel, c.bits) << c.name;
    } else {
      const QImage image(QString::fromLatin1(c.name));
      // Qt has no 4-bit format and loads small palettes as Indexed8, so the colour count below
      // stands in for the depth.
      EXPECT_EQ(image.format(), QImage::Format_Indexed8) << c.name;
      EXPECT_LE(image.colorCount(), 16) << c.name;
    }
  }
}

TEST(ResourcesTest, ButtonsAndIconsAreDrawnOnBlack) {
  for (const char* name : {":/woolbix/sheepbutton.bmp", ":/woolbix/snailbutton.bmp", ":/woolbix/keybutton.bmp",
                           ":/woolbix/woolbix.png", ":/woolbix/logo.bmp", ":/woolbix/legend.bmp"}) {
    const QImage image(QString::fromLatin1(name));
    // The mask takes off alpha: opaque black is 0xFF000000 in a QRgb and would not equal 0.
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0u) << name;
    EXPECT_EQ(image.pixel(image.width() - 1, 0) & 0xFFFFFF, 0u) << name;
  }
}

TEST(ResourcesTest, LegendShowsTheDayTilesInTwoColumnsOfFive) {
  struct Case {
    const char* tile;
    int x, y;
  };
  // The columns start at x 12 and 258 and the rows are 38 apart from y 10. The last tile ends at
  // 288, 192, inside the 300 x 300 legend.
  const Case cases[] = {{"player", 12, 10},      {"key", 12, 48},    {"freezer", 12, 86}, {"block", 12, 124},
                        {"sheep", 12, 162},      {"wall", 258, 10},  {"door", 258, 48},   {"frozen", 258, 86},
                        {"generator", 258, 124}, {"snail", 258, 162}};
  const Image legend = FromQt(QImage(QStringLiteral(":/woolbix/legend.bmp")));
  for (const Case& c : cases) {
    const Image tile = DecodeBmp(ReadBytes(kGameDir / "day" / (std::string(c.tile) + ".bmp"))).image;
    double difference = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        const Rgb a = tile.at(x, y), b = legend.at(c.x + x, c.y + y);
        difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      }
    // The mean over 2700 channel values, so a tile passes while its summed difference stays below
    // 16200.
    EXPECT_LT(difference / (30 * 30 * 3), 6) << c.tile;  // the legend's 256 colours are near enough
  }
}

TEST(ResourcesTest, QtReadsTheSetBitmapsPixelForPixel) {
  int files = 0;
  for (const char* set : {"day", "night"})
    for (const auto& entry : std::filesystem::directory_iterator(kGameDir / set)) {
      const QImage loaded(QString::fromStdString(entry.path().string()));
      ASSERT_FALSE(loaded.isNull()) << entry.path();
      EXPECT_EQ(FromQt(loaded), DecodeBmp(ReadBytes(entry.path())).image) << entry.path();
      ++files;
    }
  // Without this count an empty folder would pass with nothing compared. It covers both sets
  // together, so a file added to either one changes it.
  EXPECT_EQ(files, 24);
}

}  // namespace
}  // namespace contentgen

int main(int argc, char** argv) {
  // Has to be set before the application is constructed, since that is when Qt picks its platform
  // plugin; offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // QPixmap needs one
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

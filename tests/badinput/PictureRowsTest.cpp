// Bad tile pictures: a picture that cannot be loaded is told by name and the
// game plays on, its cells drawn with nothing; one of another size or kind
// is drawn as it is. The game writes nothing either way.
#include <gtest/gtest.h>

#include <QPushButton>

#include <QBuffer>
#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tests/badinput/FolderSnapshot.h"
#include "tests/support/WindowFixture.h"

namespace badinput {
namespace {

using frontend_test::GameFolder;
using frontend_test::SolidPicture;
using frontend_test::TileColour;
using frontend_test::WindowTest;

std::string PictureBytes(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes.toStdString();
}

const QColor kOdd(200, 30, 160);

// The headers of an 8-bit bitmap, uncompressed or run-length coded
// (`compression` 0 or 1), with a grey palette, and zero bytes after them up
// to `fileBytes`.
std::string BitmapHeader(std::int32_t width, std::int32_t height, std::uint32_t compression, std::size_t fileBytes) {
  std::string bytes;
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  constexpr std::uint32_t kPixelsAt = 14 + 40 + 256 * 4;
  bytes += "BM";
  put(static_cast<std::uint32_t>(std::max<std::size_t>(fileBytes, kPixelsAt)), 4);
  put(0, 4);
  put(kPixelsAt, 4);
  put(40, 4);
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(8, 2);
  put(compression, 4);
  put(0, 4);
  put(2835, 4);
  put(2835, 4);
  put(256, 4);
  put(0, 4);
  for (std::uint32_t i = 0; i < 256; ++i) put(i * 0x010101, 4);
  if (bytes.size() < fileBytes) bytes.resize(fileBytes, '\0');
  return bytes;
}

struct PictureRow {
  const char* name;
  std::function<void(const GameFolder&)> spoil;  // of t1.bmp, the wall's picture
  std::optional<std::string> message;            // none: the picture is drawn
  int drawnRows = 0;                             // of the picture, when drawn
  bool asAnotherUser = false;                    // the window opened by one who may not read it
};

class PictureRowTest : public WindowTest, public testing::WithParamInterface<PictureRow> {
 protected:
  // The pixel at (x, y) of the wall's cell, right of the player in the view.
  QColor WallCellPixel(int x, int y) const {
    QCoreApplication::processEvents();
    return form->Canvas()->grab(QRect(48 + 6 * 30 + x, 16 + 4 * 30 + y, 1, 1)).toImage().pixelColor(0, 0);
  }
};

TEST_P(PictureRowTest, IsToldByNameOrDrawnAsItIsAndTheGamePlaysOn) {
  const PictureRow& row = GetParam();
  WriteGame({frontend_test::OneStepWin().Set(12, 10, rules::Wall)});
  row.spoil(folder);
  const FolderSnapshot before = Snapshot(folder.path());
  {
    std::optional<AsAnotherUser> other;
    if (row.asAnotherUser) other.emplace();
    OpenWindow();
  }
  if (row.message) {
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{*row.message});
  } else {
    EXPECT_TRUE(boxes.shown.empty());
  }
  // The rest of the start-up was done, and the level plays.
  EXPECT_EQ(session.Levels.LevelCount, 1);
  EXPECT_EQ(Visible(), frontend_test::kTitleScreen);
  PlayFromTitle();
  if (row.message) {
    EXPECT_TRUE(session.Graphics.TileBitmaps[rules::Wall].isNull());
    // Nothing drawn: the open ground painted at the start of play shows.
    EXPECT_EQ(WallCellPixel(15, 15), TileColour(rules::Empty));
    EXPECT_EQ(WallCellPixel(2, 28), TileColour(rules::Empty));
  } else {
    EXPECT_EQ(WallCellPixel(5, row.drawnRows - 1), kOdd);
    if (row.drawnRows < 30) {
      EXPECT_EQ(WallCellPixel(5, row.drawnRows), TileColour(rules::Empty));
      EXPECT_EQ(WallCellPixel(40, 5), TileColour(rules::Empty));  // covered by the next column
    }
  }
  Key(Qt::Key_Right);
  Tick();
  EXPECT_EQ(Visible(), frontend_test::kLevelEndScreen);
  EXPECT_EQ(Snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PictureRowTest,
    testing::Values(
        PictureRow{"Missing", [](const GameFolder& f) { std::filesystem::remove(f.path() / "t1.bmp"); },
                   "Can't load the picture \"t1.bmp\": File not found."},
        PictureRow{"Unreadable", [](const GameFolder& f) { MakeUnreadable(f.path() / "t1.bmp", f.path()); },
                   "Can't load the picture \"t1.bmp\": File access denied.", 0, true},
        PictureRow{"AFolder",
                   [](const GameFolder& f) {
                     std::filesystem::remove(f.path() / "t1.bmp");
                     std::filesystem::create_directory(f.path() / "t1.bmp");
                   },
                   "Can't load the picture \"t1.bmp\": it is a folder, not a file."},
        PictureRow{"NotABitmap", [](const GameFolder& f) { f.WriteBytes("t1.bmp", "no picture at all"); },
                   "Can't load the picture \"t1.bmp\": Unsupported image format."},
        PictureRow{"Truncated",
                   [](const GameFolder& f) {
                     f.WriteBytes("t1.bmp", PictureBytes(SolidPicture(30, 30, kOdd), "BMP").substr(0, 1000));
                   },
                   "Can't load the picture \"t1.bmp\": Read beyond end of file."},
        PictureRow{"HeaderOnly",
                   [](const GameFolder& f) {
                     f.WriteBytes("t1.bmp", PictureBytes(SolidPicture(30, 30, kOdd), "BMP").substr(0, 40));
                   },
                   "Can't load the picture \"t1.bmp\": Read beyond end of file."},
        // 2.8 KB whose header claims a million rows: it was loaded as if whole, 163 MB of nothing.
        PictureRow{"MoreRowsThanItHolds",
                   [](const GameFolder& f) { f.WriteBytes("t1.bmp", BitmapHeader(30, 1'100'000, 0, 2800)); },
                   "Can't load the picture \"t1.bmp\": Read beyond end of file."},
        // A few hundred bytes of run-length code that paint 5500 x 5500 pixels.
        PictureRow{"LargerThanAPictureMayBe",
                   [](const GameFolder& f) { f.WriteBytes("t1.bmp", BitmapHeader(5500, 5500, 1, 0) + "\x00\x01"); },
                   "Can't load the picture \"t1.bmp\": 5500 x 5500 pixels, larger than a picture may be (4096 a "
                   "side)."},
        // Drawn at its own size from the cell's corner; the next column's
        // tiles, drawn later, cover what overlaps them.
        PictureRow{"WrongSize", [](const GameFolder& f) { f.WritePicture("t1.bmp", SolidPicture(45, 12, kOdd)); },
                   std::nullopt, 12},
        // Tiles are bitmaps: no other reader is asked, however long it would take.
        PictureRow{"PngUnderABitmapName",
                   [](const GameFolder& f) { f.WriteBytes("t1.bmp", PictureBytes(SolidPicture(30, 30, kOdd), "PNG")); },
                   "Can't load the picture \"t1.bmp\": it is a PNG picture: tile pictures are Windows bitmaps "
                   "(BMP)."},
        PictureRow{
            "JpegUnderABitmapName",
            [](const GameFolder& f) { f.WriteBytes("t1.bmp", PictureBytes(SolidPicture(30, 30, kOdd), "JPEG")); },
            "Can't load the picture \"t1.bmp\": it is a JPEG picture: tile pictures are Windows bitmaps "
            "(BMP)."}),
    [](const testing::TestParamInfo<PictureRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace badinput

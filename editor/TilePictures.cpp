/*
 * Makes the tile images the level is drawn with, one for each cell code, and scales them to the
 * size asked for. LoadTilePictures starts from the plain tiles and replaces each one it can load,
 * so every code has an image whatever fails. TilesAt works from the full-size tiles each time, so
 * no loss from one size is carried to another.
 */
#include "editor/TilePictures.h"

#include <QColor>
#include <QPainter>

#include "frontend/GraphicsSet.h"
#include "platform/IoError.h"
#include "tools/woolbix-tool/LevelText.h"

namespace editor {

namespace {

// Indexed by cell code, as kCellCharacters is, so the two must keep the same order.
constexpr std::array<QRgb, kCellKinds> kPlainColours{0xffd8e8c0, 0xff6a5a4a, 0xffa0522d, 0xffe8c020,
                                                     0xff909090, 0xff4060c0, 0xfff4f4f4, 0xff508030,
                                                     0xff80d0f0, 0xffe04040, 0xffc8f0ff};

QImage PlainTile(int code) {
  QImage tile(kTilePixels, kTilePixels, QImage::Format_RGB32);
  const QColor colour = QColor::fromRgb(kPlainColours[static_cast<std::size_t>(code)]);
  tile.fill(colour);
  QPainter painter(&tile);
  // The character is drawn white on a dark colour and black on a light one, to stay readable.
  painter.setPen(colour.lightness() < 128 ? Qt::white : Qt::black);
  painter.drawText(tile.rect(), Qt::AlignCenter, QString(QChar(tool::kCellCharacters[static_cast<std::size_t>(code)])));
  return tile;
}

// Each `by` x `by` square of the tile's pixels, averaged, is one pixel.
QImage Shrunk(const QImage& tile, int by) {
  const QImage from = tile.convertToFormat(QImage::Format_RGB32);
  QImage shrunk(from.width() / by, from.height() / by, QImage::Format_RGB32);
  const int area = by * by;
  for (int y = 0; y < shrunk.height(); ++y)
    for (int x = 0; x < shrunk.width(); ++x) {
      int red = 0, green = 0, blue = 0;
      for (int dy = 0; dy < by; ++dy)
        for (int dx = 0; dx < by; ++dx) {
          const QRgb p = from.pixel(x * by + dx, y * by + dy);
          red += qRed(p);
          green += qGreen(p);
          blue += qBlue(p);
        }
      // Adding half the area rounds to the nearest value: with by 2, a sum of 10 gives (10 + 2) /
      // 4 = 3, where plain division would give 2.
      shrunk.setPixel(x, y, qRgb((red + area / 2) / area, (green + area / 2) / area, (blue + area / 2) / area));
    }
  return shrunk;
}

QImage TileAt(const QImage& tile, int cellPixels) {
  // With tiles of 30 pixels, 60 doubles each pixel, 10 averages squares of 3 x 3, and 45 fits
  // neither way and is smoothed. The exact cases come first, to keep them from being blurred.
  if (cellPixels == kTilePixels) return tile;
  if (cellPixels % kTilePixels == 0) return tile.scaled(cellPixels, cellPixels);
  if (kTilePixels % cellPixels == 0) return Shrunk(tile, kTilePixels / cellPixels);
  return tile.scaled(cellPixels, cellPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

std::array<QImage, kCellKinds> TilesAt(const TilePictures& pictures, int cellPixels) {
  std::array<QImage, kCellKinds> tiles;
  for (std::size_t code = 0; code < tiles.size(); ++code) tiles[code] = TileAt(pictures.tiles[code], cellPixels);
  return tiles;
}

TilePictures PlainTiles() {
  TilePictures pictures;
  for (int code = 0; code < kCellKinds; ++code) pictures.tiles[static_cast<std::size_t>(code)] = PlainTile(code);
  return pictures;
}

TilePictures LoadTilePictures(const std::string& setFile) {
  TilePictures pictures = PlainTiles();
  frontend::GraphicsSetLines lines;
  try {
    lines = frontend::ReadGraphicsSetLines(setFile);
  } catch (const std::exception& e) {
    pictures.faults.push_back(setFile + ": " + platform::UserMessage(e));
    return pictures;
  }
  for (std::size_t code = 0; code < pictures.tiles.size(); ++code) {
    // Each tile has its own try, so one bad picture costs only itself.
    try {
      QImage tile = frontend::LoadTilePicture(lines.TileFileNames[code]);
      // Drawn at the tile's own size, as the game draws it: a larger picture is cut, a smaller one leaves ground.
      if (tile.size() != QSize(kTilePixels, kTilePixels)) {
        // Tile 0 is handled first, so by now it is the set's own ground, or the plain one if that
        // failed to load. The copy keeps the drawing off tile 0 itself.
        QImage framed = pictures.tiles[0].copy();
        QPainter(&framed).drawImage(0, 0, tile);
        tile = framed;
      }
      pictures.tiles[code] = tile;
    } catch (const std::exception& e) {
      pictures.faults.push_back(e.what());
    }
  }
  return pictures;
}

}  // namespace editor

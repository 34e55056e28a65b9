#include "editor/TilePictures.h"

#include <QColor>
#include <QPainter>

#include "frontend/GraphicsSet.h"
#include "platform/IoError.h"
#include "tools/woolbix-tool/LevelText.h"

namespace editor {

namespace {

constexpr std::array<QRgb, kCellKinds> kPlainColours{0xffd8e8c0, 0xff6a5a4a, 0xffa0522d, 0xffe8c020,
                                                     0xff909090, 0xff4060c0, 0xfff4f4f4, 0xff508030,
                                                     0xff80d0f0, 0xffe04040, 0xffc8f0ff};

QImage PlainTile(int code) {
  QImage tile(kTilePixels, kTilePixels, QImage::Format_RGB32);
  const QColor colour = QColor::fromRgb(kPlainColours[static_cast<std::size_t>(code)]);
  tile.fill(colour);
  QPainter painter(&tile);
  painter.setPen(colour.lightness() < 128 ? Qt::white : Qt::black);
  painter.drawText(tile.rect(), Qt::AlignCenter, QString(QChar(tool::kCellCharacters[static_cast<std::size_t>(code)])));
  return tile;
}

}  // namespace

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
    try {
      QImage tile = frontend::LoadTilePicture(lines.TileFileNames[code]);
      // Drawn at the tile's own size, as the game draws it: a larger picture is cut, a smaller one leaves ground.
      if (tile.size() != QSize(kTilePixels, kTilePixels)) {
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

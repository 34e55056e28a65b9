#include "frontend/PlayAreaSurface.h"

#include <algorithm>
#include <cstring>

#include <QPainter>

namespace frontend {

PlayAreaSurface::PlayAreaSurface(QImage& surface, const std::array<QImage, kTileCount>& tiles,
                                 std::function<void(const QRect&)> damaged)
    : surface_(surface), tiles_(tiles), damaged_(std::move(damaged)) {}

void PlayAreaSurface::DrawTile(std::int16_t x, std::int16_t y, std::uint8_t code) {
  if (code >= tiles_.size()) return;
  const QImage& tile = tiles_[code];
  if (tile.isNull() || surface_.isNull()) return;
  const QRect target = QRect(x, y, tile.width(), tile.height()).intersected(surface_.rect());
  if (target.isEmpty()) return;
  if (tile.format() != surface_.format()) {
    QPainter painter(&surface_);
    painter.drawImage(x, y, tile);
    painter.end();
    if (damaged_) damaged_(target);
    return;
  }
  // Both pictures are 32-bit RGB, so a row is a plain copy: no conversion and
  // no allocation while a level is played.
  const std::size_t rowBytes = static_cast<std::size_t>(target.width()) * 4;
  for (int row = target.top(); row <= target.bottom(); ++row) {
    const uchar* from = tile.constScanLine(row - y) + static_cast<std::ptrdiff_t>(target.left() - x) * 4;
    uchar* to = surface_.scanLine(row) + static_cast<std::ptrdiff_t>(target.left()) * 4;
    std::memcpy(to, from, rowBytes);
  }
  if (damaged_) damaged_(target);
}

QImage MakePlayAreaPicture(const QImage& picture) {
  QImage surface(kViewPixels, kViewPixels, QImage::Format_RGB32);
  surface.fill(Qt::black);
  if (!picture.isNull()) {
    QPainter painter(&surface);
    painter.drawImage(0, 0, picture);
  }
  return surface;
}

}  // namespace frontend

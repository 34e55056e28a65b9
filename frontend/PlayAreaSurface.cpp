#include "frontend/PlayAreaSurface.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <QPainter>

#include "frontend/BlowUp.h"

namespace frontend {

PlayAreaSurface::PlayAreaSurface(QImage& surface, const std::array<QImage, kTileCount>& tiles,
                                 std::function<void(const QRect&)> damaged)
    : PlayAreaSurface([&surface]() -> QImage& { return surface; }, tiles, std::move(damaged)) {}

PlayAreaSurface::PlayAreaSurface(std::function<QImage&()> surface, const std::array<QImage, kTileCount>& tiles,
                                 std::function<void(const QRect&)> damaged)
    : surface_(std::move(surface)), tiles_(tiles), damaged_(std::move(damaged)) {}

void PlayAreaSurface::SetZoom(int devicePixels, int factor) {
  devicePixels_ = std::max(1, devicePixels);
  factor_ = std::max(1, factor);
  blownUp_ = {};
  // A key left here would make Tile return a copy from before the change.
  blownUpFrom_ = {};
  PrepareTiles();
}

void PlayAreaSurface::PrepareTiles() {
  for (std::uint8_t code = 0; code < tiles_.size(); ++code) Tile(code);
}

const QImage& PlayAreaSurface::Tile(std::uint8_t code) {
  const QImage& own = tiles_[code];
  if (devicePixels_ == 1) return own;
  // An image's cacheKey changes when its pixels do, so an altered tile is blown up again at its
  // next use.
  if (blownUpFrom_[code] != own.cacheKey()) {
    blownUp_[code] = BlowUp(own, devicePixels_);
    blownUpFrom_[code] = own.cacheKey();
  }
  return blownUp_[code];
}

void PlayAreaSurface::DrawTile(std::int16_t ownX, std::int16_t ownY, std::uint8_t code) {
  if (code >= tiles_.size()) return;
  const QImage& tile = Tile(code);
  QImage& surface = surface_();
  if (tile.isNull() || surface.isNull()) return;
  const int x = ownX * devicePixels_;
  const int y = ownY * devicePixels_;
  const QRect target = QRect(x, y, tile.width(), tile.height()).intersected(surface.rect());
  if (target.isEmpty()) return;
  // The damage is told in the play area's shown coordinates.
  const auto shown = [this](const QRect& r) {
    if (devicePixels_ == factor_) return r;
    const QRect own(r.topLeft() / devicePixels_, r.size() / devicePixels_);
    return QRect(own.topLeft() * factor_, own.size() * factor_);
  };
  if (tile.format() != surface.format()) {
    QPainter painter(&surface);
    painter.drawImage(x, y, tile);
    painter.end();
    if (damaged_) damaged_(shown(target));
    return;
  }
  // Both pictures are 32-bit RGB, so a row is a plain copy: no conversion and
  // no allocation while a level is played.
  const std::size_t rowBytes = static_cast<std::size_t>(target.width()) * 4;
  for (int row = target.top(); row <= target.bottom(); ++row) {
    const uchar* from = tile.constScanLine(row - y) + static_cast<std::ptrdiff_t>(target.left() - x) * 4;
    uchar* to = surface.scanLine(row) + static_cast<std::ptrdiff_t>(target.left()) * 4;
    std::memcpy(to, from, rowBytes);
  }
  if (damaged_) damaged_(shown(target));
}

QImage MakePlayAreaPicture(const QImage& picture) {
  QImage surface(kViewPixels, kViewPixels, QImage::Format_RGB32);
  surface.fill(Qt::black);
  if (picture.isNull()) return surface;
  if (picture.hasAlphaChannel()) {
    QPainter painter(&surface);
    painter.drawImage(0, 0, picture);
    return surface;
  }
  // Cut to size, converted and copied row by row: the painter would convert
  // a picture this large in pieces on Qt's thread pool, starting its threads
  // before the first window is up for the one picture.
  const QImage rows = picture
                          .copy(0, 0, std::min(picture.width(), kViewPixels), std::min(picture.height(), kViewPixels))
                          .convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rows.height(); ++y)
    std::memcpy(surface.scanLine(y), rows.constScanLine(y), static_cast<std::size_t>(rows.width()) * 4);
  return surface;
}

}  // namespace frontend

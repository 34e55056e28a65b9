// The play area's retained picture, on which the tiles are drawn: whatever
// is drawn stays until drawn over, shown or not.
#pragma once

#include <array>
#include <functional>

#include <QImage>
#include <QRect>

#include "frontend/GraphicsSet.h"
#include "frontend/logic/PlayAreaView.h"

namespace frontend {

class PlayAreaSurface final : public TileCanvas {
 public:
  // `damaged` hears of each rectangle of the surface that a draw changed.
  PlayAreaSurface(QImage& surface, const std::array<QImage, kTileCount>& tiles,
                  std::function<void(const QRect&)> damaged);
  // For a surface that is made only when first drawn on: `surface` gives it
  // at each draw.
  PlayAreaSurface(std::function<QImage&()> surface, const std::array<QImage, kTileCount>& tiles,
                  std::function<void(const QRect&)> damaged);

  // Copies the tile's pixels at its own size, clipped to the surface. A code
  // without a picture, a null picture and a code outside the table draw
  // nothing, leaving what the surface held. (x, y) is at the view's own
  // size; the surface and the tiles may be blown up.
  void DrawTile(std::int16_t x, std::int16_t y, std::uint8_t code) override;

  // From now on the surface holds `devicePixels` pixels for each of the
  // view's own along each side, and is shown `factor` times as large.
  void SetZoom(int devicePixels, int factor);
  // Blows up the tiles that changed since they were last blown up (the
  // graphics set is read after the window has its zoom), so that drawing
  // during play makes no pictures.
  void PrepareTiles();

 private:
  const QImage& Tile(std::uint8_t code);

  std::function<QImage&()> surface_;
  const std::array<QImage, kTileCount>& tiles_;
  std::array<QImage, kTileCount> blownUp_;
  std::array<qint64, kTileCount> blownUpFrom_{};  // the tiles' cache keys
  int devicePixels_ = 1;
  int factor_ = 1;
  std::function<void(const QRect&)> damaged_;
};

// A surface of the play area's size in the tiles' format, holding `picture`
// drawn at its own size from the top-left and black elsewhere.
QImage MakePlayAreaPicture(const QImage& picture);

}  // namespace frontend

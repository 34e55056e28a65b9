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

  // Copies the tile's pixels at its own size, clipped to the surface. A code
  // without a picture, a null picture and a code outside the table draw
  // nothing, leaving what the surface held.
  void DrawTile(std::int16_t x, std::int16_t y, std::uint8_t code) override;

 private:
  QImage& surface_;
  const std::array<QImage, kTileCount>& tiles_;
  std::function<void(const QRect&)> damaged_;
};

// A surface of the play area's size in the tiles' format, holding `picture`
// drawn at its own size from the top-left and black elsewhere.
QImage MakePlayAreaPicture(const QImage& picture);

}  // namespace frontend

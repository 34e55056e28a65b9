// The picked set's eleven tiles in a row, as the game will draw them: each at
// its own size in a square of 30 pixels, a tile that cannot be loaded black.
#pragma once

#include <array>
#include <string>

#include <QImage>
#include <QWidget>

namespace woolart {

inline constexpr int kPreviewTiles = 11;
inline constexpr int kPreviewTilePixels = 30;

class SetPreview final : public QWidget {
 public:
  // Each tile drawn `zoom` times its size, pixel for pixel.
  SetPreview(QWidget* parent, int zoom = 1);
  // The tiles of this set, their names relative to the current folder; none
  // for an empty name or a set that cannot be read.
  void ShowSet(const std::string& setFile);
  // How many of the tiles could be loaded.
  int TilesShown() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<QImage, kPreviewTiles> tiles_;
  bool shown_ = false;
  int zoom_;
};

}  // namespace woolart

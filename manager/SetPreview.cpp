/*
 * Loads a set's tile pictures into a fixed array and paints them in a row. ShowSet fills the array
 * and asks for a repaint; painting and counting only read it, a null image standing for a tile
 * that did not load.
 */
#include "manager/SetPreview.h"

#include <QPainter>

#include "frontend/GraphicsSet.h"

namespace woolart {

SetPreview::SetPreview(QWidget* parent, int zoom) : QWidget(parent), zoom_(zoom) {
  setFixedSize(QSize(kPreviewTiles * kPreviewTilePixels, kPreviewTilePixels) * zoom_);
}

void SetPreview::ShowSet(const std::string& setFile) {
  // Cleared first, so that no tile of the set shown before stays behind when loading fails.
  tiles_ = {};
  shown_ = !setFile.empty();
  if (shown_) {
    try {
      const frontend::GraphicsSetLines lines = frontend::ReadGraphicsSetLines(setFile);
      for (std::size_t i = 0; i < tiles_.size(); ++i) {
        try {
          tiles_[i] = frontend::LoadPicture(lines.TileFileNames[i]);
        } catch (const std::exception&) {
          // The game draws nothing for it; neither does the preview.
        }
      }
    } catch (const std::exception&) {
      // No set the game could read: nothing to show.
    }
  }
  update();
}

int SetPreview::TilesShown() const {
  int shown = 0;
  for (const QImage& tile : tiles_) shown += tile.isNull() ? 0 : 1;
  return shown;
}

void SetPreview::paintEvent(QPaintEvent*) {
  if (!shown_) return;
  QPainter painter(this);
  // Coordinates below stay at 1x: tile 3 starts at x 90, which zoom 2 puts at 180.
  painter.scale(zoom_, zoom_);
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const QRect square(static_cast<int>(i) * kPreviewTilePixels, 0, kPreviewTilePixels, kPreviewTilePixels);
    painter.fillRect(square, Qt::black);
    if (tiles_[i].isNull()) continue;
    painter.save();
    // Keeps a picture larger than its square from covering the next one.
    painter.setClipRect(square);
    painter.drawImage(square.topLeft(), tiles_[i]);
    painter.restore();
  }
}

}  // namespace woolart

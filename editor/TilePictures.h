// The eleven tile pictures the level is painted with: a graphics set's own,
// read by the game's reader, or where one cannot be had a plain stand-in
// that still tells the cells apart.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <QImage>

#include "editor/LevelDocument.h"

namespace editor {

inline constexpr int kTilePixels = 30;

struct TilePictures {
  std::array<QImage, kCellKinds> tiles;
  std::vector<std::string> faults;  // what could not be loaded, and why
};

// The stand-ins alone: a colour and the level text's character for each cell.
TilePictures PlainTiles();

// The set's tiles, their names relative to the current folder as the game
// takes them; a set that cannot be read, or a tile that cannot be loaded,
// leaves its stand-in and a fault.
TilePictures LoadTilePictures(const std::string& setFile);

// The tiles at `cellPixels` a side: a whole multiple of their size blows each
// pixel up to a square, a whole fraction of it averages each square of
// pixels into one, and any other size is scaled smoothly.
std::array<QImage, kCellKinds> TilesAt(const TilePictures& pictures, int cellPixels);

}  // namespace editor

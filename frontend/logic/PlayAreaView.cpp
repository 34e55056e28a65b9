/*
 * Paints the grid around the player through a TileCanvas and skips positions whose code matches
 * the ViewCache. After ClearView the cache still describes the old picture, so ResetViewCache must
 * run before RedrawView can repaint everything.
 */
#include "frontend/logic/PlayAreaView.h"

namespace frontend {

void ResetViewCache(ViewCache& cache) { cache.entries.fill(kMustDraw); }

void ClearView(TileCanvas& canvas) {
  for (int i = 1; i <= kViewTiles; ++i)
    for (int j = 1; j <= kViewTiles; ++j)
      canvas.DrawTile(static_cast<std::int16_t>((i - 1) * kTileSize), static_cast<std::int16_t>((j - 1) * kTileSize),
                      rules::Empty);
}

int RedrawView(const rules::GameState& state, ViewCache& cache, TileCanvas& canvas) {
  const int px = state.PlayerX;
  const int py = state.PlayerY;
  int painted = 0;
  for (int x = px - kPlayerPosition; x <= px + kViewTiles - 1 - kPlayerPosition; ++x) {
    for (int y = py - kPlayerPosition; y <= py + kViewTiles - 1 - kPlayerPosition; ++y) {
      const std::uint8_t c = state.Grid(x, y);
      // With PlayerX at 20 the view covers x from 16 to 25; x = 16 uses cache column 1 and is
      // drawn at pixel 0.
      std::uint8_t& e = cache(x - px + kPlayerPosition + 1, y - py + kPlayerPosition + 1);
      if (c == e) continue;
      canvas.DrawTile(static_cast<std::int16_t>((x - px + kPlayerPosition) * kTileSize),
                      static_cast<std::int16_t>((y - py + kPlayerPosition) * kTileSize), c);
      e = c;
      ++painted;
    }
  }
  return painted;
}

}  // namespace frontend

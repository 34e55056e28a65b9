// The play area: a 10 x 10 window of 30-pixel tiles onto the level that
// follows the player, drawn incrementally. The cache remembers what was last
// drawn at each screen position, so a redraw paints only what changed.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "rules/GameState.h"

namespace frontend {

inline constexpr int kTileSize = 30;
inline constexpr int kViewTiles = 10;
inline constexpr int kViewPixels = kTileSize * kViewTiles;  // 300
// Where the player's cell sits in the view: four positions to its left and
// above, five to its right and below.
inline constexpr int kPlayerPosition = 4;
// No cell code is 255, so an entry holding it is drawn whatever the cell is.
inline constexpr std::uint8_t kMustDraw = 255;

// Indexed [i][j] with i and j from -1 to 10; screen position (col, row)
// uses [col + 1][row + 1].
struct ViewCache {
  static constexpr int kLow = -1;
  static constexpr int kHigh = 10;
  static constexpr int kSide = kHigh - kLow + 1;
  std::uint8_t& operator()(int i, int j) { return entries[Index(i, j)]; }
  std::uint8_t operator()(int i, int j) const { return entries[Index(i, j)]; }
  std::array<std::uint8_t, kSide * kSide> entries{};

 private:
  static std::size_t Index(int i, int j) {
    assert(i >= kLow && i <= kHigh && j >= kLow && j <= kHigh);
    return static_cast<std::size_t>((i - kLow) * kSide + (j - kLow));
  }
};

// Where tiles are drawn: the window's play area, or a recorder in tests.
class TileCanvas {
 public:
  virtual ~TileCanvas() = default;
  // The picture of `code` with its top-left corner at pixel (x, y).
  virtual void DrawTile(std::int16_t x, std::int16_t y, std::uint8_t code) = 0;
};

// Every entry becomes kMustDraw: the next redraw paints all 100 positions.
void ResetViewCache(ViewCache& cache);

// Paints every position with the Empty tile; the cache is left alone.
void ClearView(TileCanvas& canvas);

// Brings the 100 positions up to date with the grid around the player,
// column by column from the left, each from the top. Returns how many
// positions it painted.
int RedrawView(const rules::GameState& state, ViewCache& cache, TileCanvas& canvas);

}  // namespace frontend

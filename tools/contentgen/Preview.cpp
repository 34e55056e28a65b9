/*
 * Lays pictures out row by row in a grid of equal cells, big enough for the widest and the tallest
 * after scaling. Smaller pictures sit at the top left of their cell.
 */
#include "tools/contentgen/Preview.h"

#include <algorithm>

namespace contentgen {

Image ContactSheet(const std::vector<Image>& pictures, int scale, int perRow) {
  constexpr int kGap = 6;
  constexpr Rgb kGrey{96, 96, 104};
  int cellWide = 0, cellHigh = 0;
  for (const Image& p : pictures) {
    cellWide = std::max(cellWide, p.width * scale);
    cellHigh = std::max(cellHigh, p.height * scale);
  }
  const int count = static_cast<int>(pictures.size());
  // At least one column, so an empty list does not divide by zero below. Rows round up: 7 pictures
  // in 6 columns take 2.
  const int columns = std::max(1, std::min(perRow, count));
  const int rows = (count + columns - 1) / columns;
  Image sheet(kGap + columns * (cellWide + kGap), kGap + rows * (cellHigh + kGap), kGrey);
  for (int i = 0; i < count; ++i) {
    const Image& p = pictures[static_cast<std::size_t>(i)];
    const int left = kGap + (i % columns) * (cellWide + kGap), top = kGap + (i / columns) * (cellHigh + kGap);
    for (int y = 0; y < p.height * scale; ++y)
      for (int x = 0; x < p.width * scale; ++x) sheet.at(left + x, top + y) = p.at(x / scale, y / scale);
  }
  return sheet;
}

}  // namespace contentgen

/*
 * Scales pictures by a whole number and back, working on rows of raw 32-bit pixels. BlowUp brings
 * other formats to 32 bits first, so one loop serves them all; ShrinkBack then needs only the
 * top-left pixel of each square.
 */
#include "frontend/BlowUp.h"

#include <algorithm>
#include <cstdint>

namespace frontend {

namespace {

bool IsThirtyTwoBit(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QImage BlowUp(const QImage& picture, int n) {
  if (n <= 1 || picture.isNull()) return picture;
  const QImage source = IsThirtyTwoBit(picture.format())
                            ? picture
                            : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                                : QImage::Format_RGB32);
  QImage big(source.width() * n, source.height() * n, source.format());
  // QImage comes out null when its memory cannot be had; leaving here keeps the loops off an empty
  // picture.
  if (big.isNull()) return {};
  for (int y = 0; y < source.height(); ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(source.constScanLine(y));
    auto* first = reinterpret_cast<std::uint32_t*>(big.scanLine(y * n));
    // With n = 3, source pixel 2 fills pixels 6 to 8 of the row.
    for (int x = 0; x < source.width(); ++x)
      for (int i = 0; i < n; ++i) first[x * n + i] = from[x];
    for (int copy = 1; copy < n; ++copy)
      std::copy(first, first + big.width(), reinterpret_cast<std::uint32_t*>(big.scanLine(y * n + copy)));
  }
  return big;
}

QImage ShrinkBack(const QImage& blownUp, int n) {
  if (n <= 1 || blownUp.isNull()) return blownUp;
  // Whole-number division drops any remainder: 10 pixels at n = 3 give 3, so the last one read is
  // pixel 6, inside the row.
  QImage small(blownUp.width() / n, blownUp.height() / n, blownUp.format());
  if (!IsThirtyTwoBit(blownUp.format())) {
    // Not one of ours; no exact shrink to be had without a copy per pixel.
    return blownUp.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  for (int y = 0; y < small.height(); ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(blownUp.constScanLine(y * n));
    auto* to = reinterpret_cast<std::uint32_t*>(small.scanLine(y));
    for (int x = 0; x < small.width(); ++x) to[x] = from[x * n];
  }
  return small;
}

}  // namespace frontend

// The zooms the level is painted at, each named by the pixels a cell takes:
// the tiles' own 30, whole multiples of it, and whole fractions of it small
// enough to show all 51 x 51 cells on a laptop's screen. "Fit" may take any
// whole number of pixels up to the largest, down to a little below the
// smallest step, where the tiles can still be told apart.
#pragma once

#include <array>

#include <QSize>
#include <QString>

namespace editor {

inline constexpr std::array<int, 6> kZoomSteps{10, 15, 30, 60, 90, 120};
inline constexpr int kSmallestCellPixels = kZoomSteps.front();
inline constexpr int kLargestCellPixels = kZoomSteps.back();
inline constexpr int kSmallestFitPixels = 7;

// The step `steps` away from `cellPixels`; from between two steps (a fit),
// the first step in or out counts from there, and from below the smallest
// step zooming out stays where it is.
int StepZoom(int cellPixels, int steps);

// The zoom a window opens at: the largest step at which the whole level fits
// `room`, or where none does, the fit.
int OpeningZoom(QSize room);

// The largest cell, in whole pixels, at which the whole level fits `room`,
// or the smallest fit.
int FitZoom(QSize room);

// "1/3", "1/2", "1x", "2x"..., or a fit's share of the tiles' size.
QString ZoomName(int cellPixels);

}  // namespace editor

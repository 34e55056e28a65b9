// Pictures made larger by a whole number, nearest-neighbour: every source
// pixel becomes an exact n x n square, with no smoothing, so that pixel art
// stays as crisp as it was drawn.
#pragma once

#include <QImage>

namespace frontend {

// The picture itself when n is 1; 32-bit pictures keep their format, others
// become 32-bit RGB (with alpha where they had it).
QImage BlowUp(const QImage& picture, int n);

// The picture that BlowUp(…, n) came from: one pixel from each n x n square.
QImage ShrinkBack(const QImage& blownUp, int n);

}  // namespace frontend

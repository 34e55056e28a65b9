/*
 * Paints shapes, colour gradients and single pixels into a grid of samples finer than the picture,
 * and averages it down to a picture. The painting calls share that grid and mix into what is
 * already there, so their order matters: later paint lies over earlier. Shapes are tested in their
 * own coordinates, by taking each sample's centre back through the inverse of the placement.
 * Resolve only reads the grid, so painting can go on after it.
 */
#include "tools/contentgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

struct SampleRange {
  int x0, y0, x1, y1;  // half-open
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// Gives the samples that may lie in the box, up to one too many at the end, since the callers test
// each sample exactly. At 4 samples a pixel, 1.25 to 2.5 becomes 5 up to but not including 11.
// Clipping to the picture leaves an empty range for a box outside it.
SampleRange RangeOf(const Box& box, int samplesWide, int samplesHigh, int samples) {
  return {std::max(0, static_cast<int>(std::floor(box.x0 * samples))),
          std::max(0, static_cast<int>(std::floor(box.y0 * samples))),
          std::min(samplesWide, static_cast<int>(std::ceil(box.x1 * samples)) + 1),
          std::min(samplesHigh, static_cast<int>(std::ceil(box.y1 * samples)) + 1)};
}

}  // namespace

Canvas::Canvas(int width, int height, int samples)
    : width_(width),
      height_(height),
      samples_(samples),
      rgb_(static_cast<std::size_t>(width) * height * samples * samples * 3, 0.0f) {}

// Moves each channel towards the paint by its alpha: 100 under a paint of 200 at 0.25 becomes 125.
// Floats keep the fractions until Resolve rounds once.
void Canvas::Blend(std::size_t sample, const Paint& paint) {
  float* c = &rgb_[sample * 3];
  const auto a = static_cast<float>(paint.alpha);
  c[0] += (static_cast<float>(paint.r) - c[0]) * a;
  c[1] += (static_cast<float>(paint.g) - c[1]) * a;
  c[2] += (static_cast<float>(paint.b) - c[2]) * a;
}

void Canvas::Fill(std::span<const Piece> pieces, const Affine& toPicture, const Paint& paint) {
  if (pieces.empty()) return;
  const int wide = width_ * samples_, high = height_ * samples_;
  std::vector<SampleRange> ranges;
  // Starts inside out, so the first range that counts replaces it and it stays empty when there is
  // none.
  SampleRange all{wide, high, 0, 0};
  for (const Piece& piece : pieces) {
    const SampleRange r = RangeOf(toPicture.Bounds(Bounds(piece)), wide, high, samples_);
    ranges.push_back(r);
    // An empty range is still stored, to keep ranges and pieces in step by index, but must not
    // stretch the common area.
    if (r.Empty()) continue;
    all = {std::min(all.x0, r.x0), std::min(all.y0, r.y0), std::max(all.x1, r.x1), std::max(all.y1, r.y1)};
  }
  if (all.Empty()) return;
  const int maskWide = all.x1 - all.x0;
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(maskWide) * (all.y1 - all.y0), 0);
  const Affine toLocal = toPicture.Inverse();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const SampleRange& r = ranges[i];
    for (int sy = r.y0; sy < r.y1; ++sy)
      for (int sx = r.x0; sx < r.x1; ++sx) {
        std::uint8_t& m = mask[static_cast<std::size_t>(sy - all.y0) * maskWide + (sx - all.x0)];
        // A sample already marked by an earlier piece needs no second test. At 4 samples a pixel
        // the centre of sample 5 lies at 5.5 / 4 = 1.375.
        if (m == 0 && Contains(pieces[i], toLocal({(sx + 0.5) / samples_, (sy + 0.5) / samples_}))) m = 1;
      }
  }
  for (int sy = all.y0; sy < all.y1; ++sy)
    for (int sx = all.x0; sx < all.x1; ++sx)
      if (mask[static_cast<std::size_t>(sy - all.y0) * maskWide + (sx - all.x0)] != 0)
        Blend(static_cast<std::size_t>(sy) * wide + sx, paint);
}

// The rows are those of the box before it is placed, so the gradient turns with toPicture. Alpha
// runs between the two paints like the colours: a quarter of the way down, 0 to 200 gives 50.
void Canvas::FillRows(const Box& box, const Affine& toPicture, const Paint& top, const Paint& bottom) {
  const int wide = width_ * samples_, high = height_ * samples_;
  const SampleRange r = RangeOf(toPicture.Bounds(box), wide, high, samples_);
  const Affine toLocal = toPicture.Inverse();
  const double height = box.y1 - box.y0;
  for (int sy = r.y0; sy < r.y1; ++sy)
    for (int sx = r.x0; sx < r.x1; ++sx) {
      const Point p = toLocal({(sx + 0.5) / samples_, (sy + 0.5) / samples_});
      // The far edges are left out, so two boxes that share an edge do not both paint the same
      // sample.
      if (p.x < box.x0 || p.x >= box.x1 || p.y < box.y0 || p.y >= box.y1) continue;
      const double t = height > 0 ? (p.y - box.y0) / height : 0;
      Blend(static_cast<std::size_t>(sy) * wide + sx,
            {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
             top.alpha + (bottom.alpha - top.alpha) * t});
    }
}

// Replaces all samples of the pixel without mixing, so Resolve returns exactly this colour unless
// something is painted over it. Positions outside the picture are ignored.
void Canvas::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const int wide = width_ * samples_;
  for (int j = 0; j < samples_; ++j)
    for (int i = 0; i < samples_; ++i) {
      float* c = &rgb_[(static_cast<std::size_t>(y * samples_ + j) * wide + (x * samples_ + i)) * 3];
      c[0] = colour.r;
      c[1] = colour.g;
      c[2] = colour.b;
    }
}

Image Canvas::Resolve() const {
  Image out(width_, height_);
  const int wide = width_ * samples_;
  // Two of four samples at 255 and two at 0 give 510 / 4 = 127.5, which is rounded to 128.
  const double n = static_cast<double>(samples_) * samples_;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      double sum[3] = {0, 0, 0};
      for (int j = 0; j < samples_; ++j)
        for (int i = 0; i < samples_; ++i) {
          const float* c = &rgb_[(static_cast<std::size_t>(y * samples_ + j) * wide + (x * samples_ + i)) * 3];
          for (int k = 0; k < 3; ++k) sum[k] += c[k];
        }
      const auto channel = [n](double s) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(s / n), 0L, 255L));
      };
      out.at(x, y) = {channel(sum[0]), channel(sum[1]), channel(sum[2])};
    }
  return out;
}

}  // namespace contentgen

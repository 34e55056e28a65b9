// A picture drawn at several samples a pixel in each direction and averaged
// down at the end, which gives the smooth edges of a painted picture; one
// sample a pixel gives the hard edges of a 16-colour icon.
#pragma once

#include <span>
#include <vector>

#include "tools/contentgen/Image.h"
#include "tools/contentgen/Shapes.h"

namespace contentgen {

struct Paint {
  double r = 0, g = 0, b = 0;  // 0..255
  double alpha = 1;            // 0..1, how much of what lies below is covered
};

class Canvas {
 public:
  Canvas(int width, int height, int samples);

  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }

  // Fills the union of the pieces, placed by toPicture, once: pieces that
  // overlap do not darken a see-through colour twice.
  void Fill(std::span<const Piece> pieces, const Affine& toPicture, const Paint& paint);
  // Colours every sample row by row, top to bottom, between two paints.
  void FillRows(const Box& box, const Affine& toPicture, const Paint& top, const Paint& bottom);
  // Sets one whole picture pixel, as a pasted picture does.
  void SetPixel(int x, int y, Rgb colour);

  Image Resolve() const;

 private:
  void Blend(std::size_t sample, const Paint& paint);

  int width_, height_, samples_;
  std::vector<float> rgb_;  // three floats a sample
};

}  // namespace contentgen

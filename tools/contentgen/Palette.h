// Reducing a picture to the colours a 16- or 256-colour bitmap can hold.
#pragma once

#include <cstddef>

#include "tools/contentgen/Image.h"

namespace contentgen {

// A picture with no more than maxColours colours keeps them exactly. Otherwise
// the colours are split by median cut, and each group is shown by its most
// used colour, so that large flat areas (a black background) stay exact.
IndexedImage Quantise(const Image& image, std::size_t maxColours);

Image Expand(const IndexedImage& image);

}  // namespace contentgen

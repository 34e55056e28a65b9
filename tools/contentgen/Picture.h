// Picture sources: a small drawing language of named colours, filled shapes,
// pen strokes, scattered grass and wool, pixel-font text and reusable
// drawings. The commands are described in docs/content.md.
#pragma once

#include <filesystem>

#include "tools/contentgen/Image.h"

namespace contentgen {

struct Picture {
  Image image;
  int bitsPerPixel = 24;  // how the bitmap file is to be written
};

// Throws ContentError naming the file and line of the first fault.
Picture RenderPicture(const std::filesystem::path& script);

}  // namespace contentgen

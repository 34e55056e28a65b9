// Contact sheets for looking at the pictures: several pictures side by side,
// enlarged without smoothing, on grey.
#pragma once

#include <vector>

#include "tools/contentgen/Image.h"

namespace contentgen {

Image ContactSheet(const std::vector<Image>& pictures, int scale, int perRow = 6);

}  // namespace contentgen

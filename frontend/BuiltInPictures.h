// The pictures built into the window: the title logo, the lamb photograph,
// the legend, the three button pictures and the program's icon.
#pragma once

#include <QIcon>
#include <QImage>

namespace frontend {

// A null picture when the program was built without it.
QImage BuiltInPicture(const char* name);

// A button picture, its background (the colour of its bottom-left pixel)
// made transparent as the old picture buttons drew it; blown up to
// `devicePixels` for each of its pixels and shown `factor` times its size.
QIcon ButtonGlyph(const char* name, int devicePixels = 1, int factor = 1);

// With a blown-up copy at `devicePixels` beside the icon's own sizes.
QIcon ProgramIcon(int devicePixels = 1);

}  // namespace frontend

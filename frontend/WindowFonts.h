// The one typeface of the game window's controls.
#pragma once

#include <QFont>
#include <QString>

namespace frontend {

inline QFont Arial(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace frontend

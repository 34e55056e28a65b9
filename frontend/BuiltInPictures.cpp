/*
 * Loads pictures from the program's Qt resources and turns them into icons, enlarged without
 * smoothing for dense screens.
 */
#include "frontend/BuiltInPictures.h"

#include <QBitmap>
#include <QPixmap>
#include <QString>

#include "frontend/BlowUp.h"

namespace frontend {

namespace {

QString ResourcePath(const char* name) { return QStringLiteral(":/woolbix/") + QString::fromLatin1(name); }

}  // namespace

QImage BuiltInPicture(const char* name) { return QImage(ResourcePath(name)); }

QIcon ButtonGlyph(const char* name, int devicePixels, int factor) {
  const QImage picture = BlowUp(BuiltInPicture(name), devicePixels);
  if (picture.isNull()) return {};
  QPixmap glyph = QPixmap::fromImage(picture);
  // The match is on the exact colour, so pixels of that colour inside the drawing are masked too.
  glyph.setMask(
      QBitmap::fromImage(picture.createMaskFromColor(picture.pixel(0, picture.height() - 1), Qt::MaskInColor)));
  // With devicePixels 3 and factor 2 the ratio is 1.5: 16 pixels become 48 and show as 32.
  if (devicePixels != factor) glyph.setDevicePixelRatio(static_cast<double>(devicePixels) / factor);
  return QIcon(glyph);
}

QIcon ProgramIcon(int devicePixels) {
  QIcon icon(ResourcePath("woolbix.png"));
  if (devicePixels > 1) icon.addPixmap(QPixmap::fromImage(BlowUp(BuiltInPicture("woolbix.png"), devicePixels)));
  return icon;
}

}  // namespace frontend

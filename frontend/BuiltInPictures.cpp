#include "frontend/BuiltInPictures.h"

#include <QBitmap>
#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "frontend/BlowUp.h"

namespace frontend {

namespace {

QString ResourcePath(const char* name) { return QStringLiteral(":/woolbix/") + QString::fromLatin1(name); }

}  // namespace

// Read by Qt's own reader of the format the name ends in: left to choose,
// Qt loads every format plug-in there is to ask each whether it reads the
// file, which holds the first window up.
QImage BuiltInPicture(const char* name) {
  const QString path = ResourcePath(name);
  QImageReader reader(path, path.endsWith(QLatin1String(".png")) ? "png" : "bmp");
  reader.setAutoDetectImageFormat(false);
  const QImage picture = reader.read();
  // In the screen's own format: the painter would convert a 16-colour
  // picture at every paint, a large one in pieces on Qt's thread pool,
  // starting its threads before the title is up.
  if (picture.isNull() || picture.hasAlphaChannel()) return picture;
  return picture.convertToFormat(QImage::Format_RGB32);
}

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
  QIcon icon(QPixmap::fromImage(BuiltInPicture("woolbix.png")));
  if (devicePixels > 1) icon.addPixmap(QPixmap::fromImage(BlowUp(BuiltInPicture("woolbix.png"), devicePixels)));
  return icon;
}

}  // namespace frontend

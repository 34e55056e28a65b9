#include "frontend/BuiltInPictures.h"

#include <QBitmap>
#include <QPixmap>
#include <QString>

namespace frontend {

namespace {

QString ResourcePath(const char* name) { return QStringLiteral(":/woolbix/") + QString::fromLatin1(name); }

}  // namespace

QImage BuiltInPicture(const char* name) { return QImage(ResourcePath(name)); }

QIcon ButtonGlyph(const char* name) {
  const QImage picture = BuiltInPicture(name);
  if (picture.isNull()) return {};
  QPixmap glyph = QPixmap::fromImage(picture);
  glyph.setMask(QBitmap::fromImage(picture.createMaskFromColor(picture.pixel(0, picture.height() - 1), Qt::MaskInColor)));
  return QIcon(glyph);
}

QIcon ProgramIcon() { return QIcon(ResourcePath("woolbix.png")); }

}  // namespace frontend

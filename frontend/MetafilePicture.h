// Final pictures in the Windows metafile format (.wmf), which the old
// platform's pictures could hold and Qt cannot read: drawn through libwmf at
// the picture's own size, 96 pixels an inch as on the old screens.
#pragma once

#include <QByteArray>
#include <QImage>

namespace frontend {

// Larger files and pictures are refused, not drawn.
inline constexpr qint64 kMaxMetafileBytes = 16 * 1024 * 1024;
inline constexpr int kMaxMetafileSide = 4096;

// Whether the bytes begin as a metafile does, with or without the
// placeable header that gives its size.
bool LooksLikeMetafile(const QByteArray& bytes);

// Throws platform::Error with the reason when the metafile cannot be
// drawn.
QImage RenderMetafile(const QByteArray& bytes);

}  // namespace frontend

// Final pictures in the Windows metafile format (.wmf), which the old
// platform's pictures could hold and Qt cannot read: drawn through libwmf at
// the picture's own size, 96 pixels an inch as on the old screens.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace frontend {

// Larger files and pictures are refused, not drawn.
inline constexpr qint64 kMaxMetafileBytes = 16 * 1024 * 1024;
inline constexpr int kMaxMetafileSide = 4096;

// Whether the bytes begin as a metafile does, with or without the
// placeable header that gives its size.
bool LooksLikeMetafile(const QByteArray& bytes);

// Drawing is budgeted: the pixels the records may paint, each record
// charged its own rectangle's (about a tenth of a second of drawing), and
// the count of records.
inline constexpr qint64 kMaxMetafileRecords = 10'000;
inline constexpr qint64 kMaxMetafilePaint = qint64{1} << 25;

// Draws the picture's top-left part of at most `shown` pixels, all that is
// ever seen of it. Throws platform::Error with the reason when the
// metafile cannot be drawn, or would take more than the budget.
QImage RenderMetafile(const QByteArray& bytes, QSize shown = QSize(kMaxMetafileSide, kMaxMetafileSide));

}  // namespace frontend

// What a metafile's records may cost to draw: libwmf fills a shape pixel by
// pixel, whether the pixels are shown or not, so each record is charged the
// pixels its own rectangle may cover of the picture.
#pragma once

#include <QByteArray>

namespace frontend {

struct MetafileCost {
  qint64 Records = 0;  // after the headers, up to the end record or the end of the bytes
  qint64 Pixels = 0;   // that the records may paint, in all
};

// For a picture of `width` x `height` pixels. A record whose rectangle is
// not known from its own numbers (text, bitmaps, regions, flood fills) is
// charged the whole picture, and so is every shape when the metafile has no
// placeable header that gives its size, or scales its view.
MetafileCost MetafileDrawingCost(const QByteArray& bytes, unsigned width, unsigned height);

}  // namespace frontend

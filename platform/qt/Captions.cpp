/*
 * Measures and draws one-line captions with the same flags, so an ampersand that marks a mnemonic
 * is left out of both width and picture.
 */
#include "platform/qt/Captions.h"

namespace platform {

namespace {

constexpr int kCaptionFlags = Qt::TextShowMnemonic | Qt::TextSingleLine;

}  // namespace

QSize CaptionSize(const QFontMetrics& metrics, const QString& caption) { return metrics.size(kCaptionFlags, caption); }

void DrawCaption(QPainter& painter, const QRect& box, Qt::Alignment alignment, const QString& caption) {
  painter.drawText(box, static_cast<int>(alignment) | kCaptionFlags, caption);
}

}  // namespace platform

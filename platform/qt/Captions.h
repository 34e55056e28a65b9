// Label captions as the old platform's labels showed them, in both programs:
// an & marks the next character as the keyboard accelerator, drawn
// underlined and not itself shown, and && shows one &.
#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform {

// The room the caption takes on one line.
QSize CaptionSize(const QFontMetrics& metrics, const QString& caption);

// Draws the caption on one line in `box`, placed by `alignment`, with the
// painter's font and pen.
void DrawCaption(QPainter& painter, const QRect& box, Qt::Alignment alignment, const QString& caption);

}  // namespace platform

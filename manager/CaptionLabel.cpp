/*
 * Replaces QLabel's own painting with the platform's caption drawing, keeping the label's font,
 * text colour and alignment.
 */
#include "manager/CaptionLabel.h"

#include <QPainter>

#include "platform/qt/Captions.h"

namespace woolart {

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  platform::DrawCaption(painter, contentsRect(), alignment(), text());
}

}  // namespace woolart

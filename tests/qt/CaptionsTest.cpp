#include "platform/qt/Captions.h"

#include <QFont>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QFont LabelFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(16);
  return font;
}

QImage Drawn(const QString& text, bool asCaption) {
  QImage image(120, 24, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(LabelFont());
  painter.setPen(Qt::black);
  if (asCaption)
    platform::DrawCaption(painter, image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
  else
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  return image;
}

// && is one &, drawn and measured as if the text held just that.
TEST(CaptionsTest, ADoubledAmpersandShowsOne) {
  EXPECT_EQ(Drawn(QStringLiteral("R&&D"), true), Drawn(QStringLiteral("R&D"), false));
  const QFontMetrics metrics(LabelFont());
  EXPECT_EQ(platform::CaptionSize(metrics, QStringLiteral("R&&D")).width(),
            metrics.horizontalAdvance(QStringLiteral("R&D")));
}

// A single & is not shown; the character after it is underlined, and only
// the rows of the underline differ from the plain text.
TEST(CaptionsTest, AnAmpersandUnderlinesTheNextCharacterAndIsNotShown) {
  const QImage caption = Drawn(QStringLiteral("&Use it"), true), plain = Drawn(QStringLiteral("Use it"), false);
  const QFontMetrics metrics(LabelFont());
  // The underline may reach a pixel further; a shown & would be far wider.
  EXPECT_NEAR(platform::CaptionSize(metrics, QStringLiteral("&Use it")).width(),
              metrics.horizontalAdvance(QStringLiteral("Use it")), 1);
  EXPECT_NE(caption, plain);
  const int aboveTheUnderline = metrics.ascent() + metrics.underlinePos() - 1;
  EXPECT_EQ(caption.copy(0, 0, caption.width(), aboveTheUnderline), plain.copy(0, 0, plain.width(), aboveTheUnderline));
}

}  // namespace

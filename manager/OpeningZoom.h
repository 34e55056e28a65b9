// The manager opens at the zoom the game remembers, so that the two look
// alike on the same screen; a whole zoom, brought down until the dialog fits.
#pragma once

#include <QSize>
#include <QString>

namespace woolart {

// 1 when the settings file says no zoom (missing, damaged or not ours) or
// when nothing larger fits `available`, the screen's free area.
int OpeningZoom(const QString& settingsFile, const QSize& available, double devicePixelRatio);

}  // namespace woolart

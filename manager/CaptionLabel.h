// A label of the manager's window, whose text is a caption as the game's
// labels show it: & marks an accelerator, && is one & (platform/qt/Captions.h).
#pragma once

#include <QLabel>

namespace woolart {

class CaptionLabel final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace woolart

// Message boxes for a death test of the game's start-up: the box the ended
// program showed is written out, with whether any window was up by then and
// whether the game's folder was as before, for the surviving test to read.
#pragma once

#include <string>

#include "platform/qt/MessageBoxes.h"
#include "tests/badinput/FolderSnapshot.h"

namespace badinput {

class PrintingBoxes final : public platform::MessageBoxes {
 public:
  // The folder is the current directory; the ended program leaves it behind
  // removed, as nothing else would.
  PrintingBoxes();
  void Show(QWidget*, const QString& caption, const QString& text, platform::BoxIcon icon) override;

 private:
  FolderSnapshot before_;
};

// What PrintingBoxes writes for a stop box captioned "Error" showing `text`
// over no window and an unchanged folder, as a death test's pattern.
std::string FatalBoxPattern(const std::string& text);

}  // namespace badinput

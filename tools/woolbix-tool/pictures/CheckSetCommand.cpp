// `check-set`: everything that would go wrong when the game starts on a set.
#include <string>

#include "tools/woolbix-tool/pictures/CheckSet.h"
#include "tools/woolbix-tool/pictures/HeadlessGui.h"
#include "tools/woolbix-tool/pictures/PictureCommands.h"

namespace tool {

int CheckSetCommand(Arguments args, Streams io) {
  const std::string& setFile = args.operands[0];
  const HeadlessGui gui;
  SetReport report(io.out);
  CheckGraphicsSet(setFile, report);
  return report.Finish(setFile);
}

}  // namespace tool

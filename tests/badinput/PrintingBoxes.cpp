/*
 * Notes the folder's state when made, and on the first box prints the caption, text, icon, visible
 * windows and whether that state still holds, in the form the pattern below matches.
 */
#include "tests/badinput/PrintingBoxes.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <filesystem>

namespace badinput {

PrintingBoxes::PrintingBoxes() : before_(Snapshot(std::filesystem::current_path())) {}

void PrintingBoxes::Show(QWidget*, const QString& caption, const QString& text, platform::BoxIcon icon) {
  int shown = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) shown += window->isVisible() ? 1 : 0;
  const std::filesystem::path folder = std::filesystem::current_path();
  const bool unchanged = Snapshot(folder) == before_;
  std::fprintf(stderr, "[%s|%s|%s|windows shown: %d|%s]", qPrintable(caption), qPrintable(text),
               icon == platform::BoxIcon::Stop ? "stop" : "other", shown, unchanged ? "unchanged" : "changed");
  std::error_code ignored;
  // The folder is left before it is removed, and errors are ignored so that nothing is thrown
  // while the program is ending.
  std::filesystem::current_path(folder.parent_path(), ignored);
  std::filesystem::remove_all(folder, ignored);
}

std::string FatalBoxPattern(const std::string& text) {
  std::string literal;
  for (const char c : text) {
    // Escaped, the full stop in "levels.lst" matches only a full stop.
    if (std::string("\\.[](){}*+?|^$").find(c) != std::string::npos) literal += '\\';
    literal += c;
  }
  return "\\[Error\\|" + literal + "\\|stop\\|windows shown: 0\\|unchanged\\]";
}

}  // namespace badinput

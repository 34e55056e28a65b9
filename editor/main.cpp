// WOOLEDIT, the level editor: paints a level with the tiles of the graphics
// set of the folder it runs in, and tells whether the level can be won.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "ProgramHelp.h"
#include "editor/EditorWindow.h"
#include "platform/ProgramOptions.h"

namespace {

struct EditorOptions {
  std::string setFile = "gfx.dat";
  std::optional<std::string> level;
};

// What the window system left of the command line: [--set GFXFILE] [LEVEL].
std::optional<EditorOptions> ReadOptions(const std::vector<std::string>& words) {
  EditorOptions options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--set" && i + 1 < words.size()) {
      options.setFile = words[++i];
    } else if (words[i].starts_with("-") || options.level) {
      return std::nullopt;
    } else {
      options.level = words[i];
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const platform::ProgramTexts texts{manual::kHelp, manual::kVersion};
  if (const std::optional<int> code = platform::AnswerInformationOptions({argv + 1, argv + argc}, texts, std::cout))
    return *code;
  QApplication application(argc, argv);
  const std::optional<EditorOptions> options = ReadOptions({argv + 1, argv + argc});
  if (!options) {
    std::cerr << texts.help;
    return platform::kUsageExitCode;
  }
  QApplication::setApplicationName(QStringLiteral("woolbix-edit"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.woolbix.Wooledit"));
  QApplication::setApplicationDisplayName(QString::fromLatin1(editor::kEditorTitle));
  platform::RealMessageBoxes boxes;
  editor::EditorWindow window(boxes, options->setFile);
  if (options->level) window.OpenLevel(*options->level);
  window.show();
  return QApplication::exec();
}

// WOOLEDIT, the level editor: paints a level with the tiles of the graphics
// set of the folder it runs in, and tells whether the level can be won.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "ProgramHelp.h"
#include "editor/EditorWindow.h"
#include "platform/MachineLimits.h"
#include "platform/ProgramOptions.h"
#include "platform/qt/DisplayCheck.h"

namespace {

struct EditorOptions {
  std::string setFile = "gfx.dat";
  std::optional<std::string> level;
};

// What is not the window system's: [--set GFXFILE] [LEVEL].
std::optional<EditorOptions> ReadOptions(const std::vector<char*>& words) {
  EditorOptions options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string word = words[i];
    if (word == "--set" && i + 1 < words.size()) {
      options.setFile = words[++i];
    } else if (word.starts_with("-") || options.level) {
      return std::nullopt;
    } else {
      options.level = word;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const platform::ProgramTexts texts{manual::kHelp, manual::kVersion};
  const std::span<char* const> arguments(argv + 1, argv + argc);
  platform::FailWritesPastTheFileSizeLimit();
  if (const std::optional<int> code = platform::AnswerInformationOptions(arguments, texts, std::cout)) return *code;
  if (const std::optional<int> code = platform::RaiseOpenFileLimit("woolbix-edit", platform::kWindowProgramFiles,
                                                                   std::cerr))
    return *code;
  const std::optional<EditorOptions> options = ReadOptions(platform::WithoutWindowSystemOptions(arguments));
  if (!options) {
    std::cerr << texts.help;
    return platform::kUsageExitCode;
  }
  // The display asked before Qt is, which would end the program with abort().
  if (const std::optional<std::string> display = platform::UnreachableDisplay(arguments,
                                                                              platform::ProcessEnvironment())) {
    std::cerr << "woolbix-edit: cannot open the display" << (display->empty() ? "" : " " + *display)
              << ": set DISPLAY or WAYLAND_DISPLAY\n";
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("woolbix-edit"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.woolbix.Wooledit"));
  QApplication::setApplicationDisplayName(QString::fromLatin1(editor::kEditorTitle));
  platform::RealMessageBoxes boxes;
  editor::EditorWindow window(boxes, options->setFile);
  if (options->level) window.OpenLevel(*options->level);
  window.show();
  return QApplication::exec();
}

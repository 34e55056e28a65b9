// WOOLEDIT's window: the level painted with the set's tiles, the palette of
// the eleven cells and the tools, the sheep needed and the counts, and what
// the game's loader and the warnings say of the level as it is painted.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>

#include "editor/LevelCanvas.h"
#include "editor/LevelChecks.h"
#include "editor/LevelDocument.h"
#include "editor/LevelListPanel.h"
#include "editor/TilePictures.h"
#include "editor/VerdictPanel.h"
#include "editor/WinReplay.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/MessageBoxes.h"

namespace editor {

inline constexpr char kEditorTitle[] = "WOOLEDIT";

class EditorWindow final : public QMainWindow {
 public:
  // Paints with the tiles of `setFile`, a graphics set in the current folder.
  explicit EditorWindow(platform::MessageBoxes& boxes, std::string setFile = "gfx.dat");
  ~EditorWindow() override;

  // Each reports its failure in a box and leaves the level as it was.
  void NewLevel();
  bool OpenLevel(const std::string& fileName);
  bool SaveLevel(const std::string& fileName);
  void ChooseSet(const std::string& setFile);

  const LevelDocument& Level() const { return level_; }
  const std::string& FileName() const { return fileName_; }
  const std::string& SetFile() const { return setFile_; }
  QUndoStack& UndoStack() { return undo_; }
  LevelCanvas* Canvas() const { return canvas_; }
  const std::vector<LevelFinding>& Findings() const { return findings_; }
  QListWidget* FindingList() const { return findingList_; }
  QLabel* CountsLabel() const { return counts_; }
  QSpinBox* NeededBox() const { return needed_; }
  QToolButton* PaletteButton(int code) const { return palette_[static_cast<std::size_t>(code)]; }
  QToolButton* ToolButton(Tool tool) const { return tools_[static_cast<std::size_t>(tool)]; }
  VerdictPanel* Verdict() const { return verdict_; }
  LevelListPanel* LevelList() const { return levelList_; }
  // The replay "Watch a win" opened last, while it is open.
  WinReplay* Replay() const { return replay_.data(); }
  void WatchWin();
  // "Play it": the real game on this level, in this folder, the editor open
  // beside it. The game is looked for beside the editor's program, in the
  // installed tree and in the build tree, unless a test names it here.
  void PlayLevel();
  void SetGameProgram(const QString& program) { gameProgram_ = program; }
  QProcess* Game() const { return game_.get(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SetUpActions();
  void SetUpPalette();
  void SetUpSidePanel();
  void SetUpVerdict();
  QString GameProgram() const;
  std::string LevelFileToPlay();
  // The level's file, as the level list names it: within this folder, relative to it.
  std::string LevelToList();
  void LevelChanged();
  void ShowLevel();
  void ShowTitle();
  void ShowFindingCells();
  void PickFinding();
  void Zoom(int steps);
  void ZoomToFit();
  void SetZoom(int cellPixels);
  void ShowZoom();
  void OpenChosen();
  bool SaveChosen();
  bool Save();
  void ChooseSetChosen();
  bool MayDiscard();
  void Fail(const std::exception& error);
  template <typename Handler>
  auto Guarded(Handler handler) {
    return [this, handler](auto&&...) { errorReport_.Run(this, [&] { handler(); }); };
  }

  platform::MessageBoxes& boxes_;
  platform::ErrorReport errorReport_;
  std::string setFile_;
  LevelDocument level_;
  LevelForm form_ = LevelForm::kLevelFile;
  std::string fileName_;
  QUndoStack undo_;
  bool showing_ = false;  // the boxes are being set from the level, not by the author
  bool shown_ = false;    // the window has been on the screen, and its first zoom chosen
  std::vector<LevelFinding> findings_;
  LevelCanvas* canvas_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QSpinBox* needed_ = nullptr;
  QLabel* counts_ = nullptr;
  QListWidget* findingList_ = nullptr;
  std::array<QToolButton*, kCellKinds> palette_{};
  std::array<QToolButton*, 4> tools_{};
  TilePictures tiles_;
  VerdictPanel* verdict_ = nullptr;
  LevelListPanel* levelList_ = nullptr;
  QPointer<WinReplay> replay_;
  QString gameProgram_;
  std::unique_ptr<QTemporaryDir> playFolder_;
  std::unique_ptr<QProcess> game_;
};

}  // namespace editor

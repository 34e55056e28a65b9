/*
 * Ties one level in memory to the canvas that paints it, the side panel, the verdict, the level
 * list and a game started as a separate process. Edits go through the undo stack, whose commands
 * call back into LevelChanged, and ShowLevel then rebuilds everything derived from the level. The
 * stack's clean state stands for "saved": the title, the question before discarding, and the
 * choice of file to play all read it. Opening, saving and starting afresh therefore have to keep
 * level, form, file name and stack in step.
 */
#include "editor/EditorWindow.h"

#include <cmath>
#include <filesystem>

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMenuBar>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/IoError.h"
#include "platform/qt/TextConversion.h"
#include "tools/woolbix-tool/LevelText.h"

namespace editor {

namespace {

// Indexed by cell code, so the order must follow the codes; the palette's tooltips take their
// names from here.
constexpr std::array<const char*, kCellKinds> kCellNames{"Open ground",     "Wall",  "Door",  "Key",          "Block",
                                                         "Sheep generator", "Sheep", "Snail", "Freezer tile", "Player",
                                                         "Frozen tile"};

// Indexed by button id, which is cast straight to Tool: the order must follow that enumeration,
// and the keys below must follow this order.
constexpr std::array<const char*, 4> kToolNames{"&Pencil", "&Line", "&Rectangle", "&Fill"};
constexpr std::array<const char*, 4> kToolKeys{"P", "L", "R", "F"};

QString LevelFilter() {
  return QStringLiteral("Levels (*.lvl *.txt);;Level files (*.lvl);;Level texts (*.txt);;All files (*)");
}

QString Limit(int count, const char* what) {
  return QStringLiteral("%1 %2 of %3").arg(count).arg(QLatin1String(what)).arg(rules::kTableSize);
}

}  // namespace

// The order matters: the canvas must exist before the palette and panels connect to it, and
// ChooseSet fills the palette icons and the level list, so it has to follow SetUpPalette and
// SetUpVerdict. ShowLevel comes after them all because it writes to the side panel, the canvas and
// the verdict.
EditorWindow::EditorWindow(platform::MessageBoxes& boxes, std::string setFile)
    : boxes_(boxes), errorReport_(boxes, QString::fromLatin1(kEditorTitle)), setFile_(std::move(setFile)) {
  setObjectName(QStringLiteral("editor"));
  level_ = BlankLevel();
  canvas_ = new LevelCanvas(nullptr, level_, undo_, [this] { LevelChanged(); });
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("scroll"));
  scroll_->setWidget(canvas_);
  scroll_->setWidgetResizable(false);
  setCentralWidget(scroll_);
  SetUpPalette();
  SetUpSidePanel();
  SetUpVerdict();
  SetUpActions();
  // Undoing back to the saved state, or away from it, changes the modified mark without any file
  // being touched.
  connect(&undo_, &QUndoStack::cleanChanged, this, [this] { ShowTitle(); });
  ChooseSet(setFile_);
  ShowLevel();
  // Made at once, so that its first message takes no room from a level that fitted.
  statusBar();
  resize(1000, 760);
  // The verdict's room is what it needs; the rest is the level's.
  resizeDocks({findChild<QDockWidget*>(QStringLiteral("verdictDock"))}, {1}, Qt::Vertical);
}

EditorWindow::~EditorWindow() {
  // A game started from here plays a level file of the editor's, which goes
  // with it: the game is asked to end first.
  if (game_) {
    // Disconnected first, so that the game's end does not run handlers that use the status bar or
    // boxes of a window being destroyed.
    game_->disconnect(this);
    if (game_->state() != QProcess::NotRunning) {
      game_->terminate();
      // Waits up to three seconds for the game to end by itself, then kills it and waits up to one
      // more, so closing the editor can pause for about four seconds.
      if (!game_->waitForFinished(3000)) game_->kill();
      game_->waitForFinished(1000);
    }
  }
  // The undo stack's commands call back into this window; none may run while it goes.
  undo_.clear();
}

void EditorWindow::SetUpActions() {
  // New, Open and Quit each reach MayDiscard by their own way: New here, Open in OpenChosen, and
  // Quit through close() and closeEvent. NewLevel and OpenLevel do not ask, so a new caller has
  // to.
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&New"), QKeySequence::New, this, Guarded([this] {
                    if (MayDiscard()) NewLevel();
                  }));
  file->addAction(QStringLiteral("&Open..."), QKeySequence::Open, this, Guarded([this] { OpenChosen(); }));
  file->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, Guarded([this] { Save(); }));
  file->addAction(QStringLiteral("Save &as..."), QKeySequence::SaveAs, this, Guarded([this] { SaveChosen(); }));
  file->addSeparator();
  file->addAction(QStringLiteral("Graphics s&et..."), this, Guarded([this] { ChooseSetChosen(); }));
  file->addSeparator();
  file->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, this, [this] { close(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  QAction* undo = undo_.createUndoAction(this, QStringLiteral("&Undo"));
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = undo_.createRedoAction(this, QStringLiteral("&Redo"));
  // Ctrl+Y works beside the platform's own redo keys, which may differ from it.
  redo->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit->addAction(undo);
  edit->addAction(redo);

  QMenu* level = menuBar()->addMenu(QStringLiteral("&Level"));
  level->addAction(QStringLiteral("&Play it"), QKeySequence(Qt::Key_F9), this, Guarded([this] { PlayLevel(); }));
  // Clicking the panel's button, rather than calling its action, means the key does nothing while
  // the button is disabled.
  level->addAction(QStringLiteral("&Verdict"), QKeySequence(Qt::Key_F7), this,
                   [this] { verdict_->StartButton()->click(); });
  level->addAction(QStringLiteral("&Watch a win"), QKeySequence(Qt::Key_F8), this,
                   [this] { verdict_->WatchButton()->click(); });

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->addAction(QStringLiteral("Zoom &in"), QKeySequence::ZoomIn, this, [this] { Zoom(1); });
  view->addAction(QStringLiteral("Zoom &out"), QKeySequence::ZoomOut, this, [this] { Zoom(-1); });
  view->addAction(QStringLiteral("Zoom to &fit"), QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] { ZoomToFit(); });
}

void EditorWindow::SetUpPalette() {
  QToolBar* bar = addToolBar(QStringLiteral("Cells"));
  bar->setObjectName(QStringLiteral("palette"));
  bar->setMovable(false);
  auto* tools = new QButtonGroup(this);
  for (std::size_t t = 0; t < tools_.size(); ++t) {
    auto* button = new QToolButton(bar);
    // The text must be set before the shortcut: an ampersand in a button's text installs its own
    // Alt shortcut, which setShortcut then replaces with the plain letter.
    button->setText(QString::fromLatin1(kToolNames[t]));
    button->setCheckable(true);
    button->setShortcut(QKeySequence(QString::fromLatin1(kToolKeys[t])));
    button->setToolTip(QString::fromLatin1(kToolNames[t]).remove(QLatin1Char('&')) +
                       QStringLiteral(" (%1)").arg(QLatin1String(kToolKeys[t])));
    button->setObjectName(QStringLiteral("tool%1").arg(t));
    tools->addButton(button, static_cast<int>(t));
    bar->addWidget(button);
    tools_[t] = button;
  }
  // Checking a button in code does not raise idClicked, so the canvas is not told; the tool
  // checked here, and the wall checked below, must match what the canvas starts with.
  tools_[0]->setChecked(true);
  connect(tools, &QButtonGroup::idClicked, this, [this](int id) { canvas_->SetTool(static_cast<Tool>(id)); });
  bar->addSeparator();
  auto* cells = new QButtonGroup(this);
  for (int code = 0; code < kCellKinds; ++code) {
    auto* button = new QToolButton(bar);
    button->setCheckable(true);
    button->setIconSize(QSize(kTilePixels, kTilePixels));
    button->setToolTip(QStringLiteral("%1 (%2)").arg(QLatin1String(kCellNames[static_cast<std::size_t>(code)]),
                                                     QChar(tool::kCellCharacters[static_cast<std::size_t>(code)])));
    button->setObjectName(QStringLiteral("cell%1").arg(code));
    // The id is the cell code itself, so the click handler can pass it on without a lookup.
    cells->addButton(button, code);
    bar->addWidget(button);
    palette_[static_cast<std::size_t>(code)] = button;
  }
  palette_[rules::Wall]->setChecked(true);
  connect(cells, &QButtonGroup::idClicked, this,
          [this](int code) { canvas_->SetCode(static_cast<std::uint8_t>(code)); });
}

void EditorWindow::SetUpSidePanel() {
  auto* dock = new QDockWidget(QStringLiteral("Level"), this);
  dock->setObjectName(QStringLiteral("levelDock"));
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  auto* panel = new QWidget(dock);
  auto* layout = new QVBoxLayout(panel);
  auto* form = new QFormLayout;
  needed_ = new QSpinBox(panel);
  needed_->setObjectName(QStringLiteral("needed"));
  // The level holds this number in one byte; the range keeps the cast in the handler below from
  // wrapping.
  needed_->setRange(0, 255);
  form->addRow(QStringLiteral("Sheep &needed:"), needed_);
  layout->addLayout(form);
  counts_ = new QLabel(panel);
  counts_->setObjectName(QStringLiteral("counts"));
  layout->addWidget(counts_);
  findingList_ = new QListWidget(panel);
  findingList_->setObjectName(QStringLiteral("findings"));
  findingList_->setWordWrap(true);
  layout->addWidget(findingList_, 1);
  dock->setWidget(panel);
  addDockWidget(Qt::RightDockWidgetArea, dock);
  connect(needed_, &QSpinBox::valueChanged, this, [this](int value) {
    // ShowLevel sets this box too, after an undo for instance, and without the flag that would
    // push a fresh edit. Comparing with the level also keeps an unchanged value off the stack.
    if (showing_ || value == SheepNeeded(level_)) return;
    undo_.push(new NeededEdit(level_, static_cast<std::uint8_t>(value), [this] { LevelChanged(); }));
  });
  connect(findingList_, &QListWidget::currentRowChanged, this, [this] { PickFinding(); });
}

void EditorWindow::SetUpVerdict() {
  auto* dock = new QDockWidget(QStringLiteral("Can it be won?"), this);
  dock->setObjectName(QStringLiteral("verdictDock"));
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  verdict_ = new VerdictPanel(dock);
  // Asked for at the moment of need, so the panel gets the level as it then stands, unsaved edits
  // included.
  verdict_->LevelBytes = [this] { return level_.bytes; };
  verdict_->OnWatch = Guarded([this] { WatchWin(); });
  dock->setWidget(verdict_);
  addDockWidget(Qt::BottomDockWidgetArea, dock);

  auto* listDock = new QDockWidget(QStringLiteral("Level list"), this);
  listDock->setObjectName(QStringLiteral("levelListDock"));
  listDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  levelList_ = new LevelListPanel(listDock);
  levelList_->LevelToAdd = [this] { return LevelToList(); };
  levelList_->OnError = [this](const std::exception& e) { Fail(e); };
  listDock->setWidget(levelList_);
  addDockWidget(Qt::BottomDockWidgetArea, listDock);
  // The two docks share one place as tabs; raising the verdict puts it in front when the window
  // opens.
  tabifyDockWidget(dock, listDock);
  dock->raise();
}

// Gives the file name to put in the list, or an empty string when there is none to add: the save
// was cancelled or failed, or the level is not in level file form. The form is checked after
// saving because Save may ask for a name and change it.
std::string EditorWindow::LevelToList() {
  if ((fileName_.empty() || !undo_.isClean()) && !Save()) return {};
  if (form_ != LevelForm::kLevelFile) {
    boxes_.Show(this, QString::fromLatin1(kEditorTitle),
                QStringLiteral("The game plays level files: save the level as a .lvl file first."),
                platform::BoxIcon::Information);
    return {};
  }
  const std::filesystem::path file = std::filesystem::absolute(fileName_).lexically_normal();
  const std::filesystem::path within = file.lexically_relative(std::filesystem::current_path());
  // A file below the working folder is listed relative to it, others by full path. From /games/w,
  // /games/w/levels/a.lvl becomes levels/a.lvl, while /games/b.lvl would start with ".." and stays
  // absolute. An empty result means that no relative path exists.
  return within.empty() || *within.begin() == ".." ? file.string() : within.string();
}

void EditorWindow::WatchWin() {
  if (!verdict_->Win()) return;
  // A new replay takes the place of one still open. It is given the tiles of the set now painted
  // with, and deletes itself when closed.
  if (replay_) replay_->close();
  replay_ = new WinReplay(this, *verdict_->Win(), tiles_);
  replay_->setAttribute(Qt::WA_DeleteOnClose);
  replay_->show();
}

QString EditorWindow::GameProgram() const {
  // A program set explicitly wins; otherwise the editor's own folder is tried, then the sibling
  // frontend folder. When neither holds an executable, the first path is returned anyway, so that
  // the failure to start can name it.
  if (!gameProgram_.isEmpty()) return gameProgram_;
  const QDir here(QCoreApplication::applicationDirPath());
  for (const QString& candidate : {QStringLiteral("woolbix"), QStringLiteral("../frontend/woolbix")})
    if (QFileInfo(here.filePath(candidate)).isExecutable()) return here.filePath(candidate);
  return here.filePath(QStringLiteral("woolbix"));
}

// The level as it stands, saved or not: the game reads a level file.
std::string EditorWindow::LevelFileToPlay() {
  // The saved file serves only if it is a level file and nothing has changed since. A level text,
  // an unnamed level or an edited one is written to a temporary folder, leaving the user's file
  // and the clean state alone.
  if (!fileName_.empty() && form_ == LevelForm::kLevelFile && undo_.isClean()) return fileName_;
  // Assigning here deletes the folder of the previous game, so this must not be reached while that
  // game runs; PlayLevel checks that first.
  playFolder_ = std::make_unique<QTemporaryDir>();
  const std::string file = platform::ToFileName(playFolder_->filePath(QStringLiteral("level.lvl")));
  WriteLevel(level_, LevelForm::kLevelFile, file);
  return file;
}

void EditorWindow::PlayLevel() {
  // Must come before anything else: replacing game_ below would destroy the running process.
  if (game_ && game_->state() != QProcess::NotRunning) {
    statusBar()->showMessage(QStringLiteral("The game is still running: close it first."), 4000);
    return;
  }
  // The game would stop at the level's start with the same fault, on a screen with no way on.
  for (const LevelFinding& f : findings_)
    if (f.fault) {
      boxes_.Show(this, QString::fromLatin1(kEditorTitle),
                  QStringLiteral("The game would refuse this level: %1.").arg(platform::FromDataText(f.text)),
                  platform::BoxIcon::Warning);
      return;
    }
  // A game that has ended keeps the folder of the level it played until the next.
  game_ = std::make_unique<QProcess>();
  game_->setProgram(GameProgram());
  game_->setArguments({QStringLiteral("--level"), platform::FromFileName(LevelFileToPlay())});
  // What the game prints appears on the editor's own output instead of piling up unread in the
  // process object.
  game_->setProcessChannelMode(QProcess::ForwardedChannels);
  // Connected before start(), so that an immediate failure is heard. Only a failed start is shown
  // here, as no finished signal follows it; a crash does raise finished and gets that message.
  connect(game_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart)
      boxes_.Show(this, QString::fromLatin1(kEditorTitle),
                  QStringLiteral("Can't start the game %1: %2.").arg(game_->program(), game_->errorString()),
                  platform::BoxIcon::Stop);
  });
  connect(game_.get(), &QProcess::finished, this,
          [this] { statusBar()->showMessage(QStringLiteral("The game has ended."), 4000); });
  game_->start();
  if (setFile_ != "gfx.dat")
    statusBar()->showMessage(
        QStringLiteral("The game plays with this folder's gfx.dat, not with the set painted with."), 6000);
}

// The callback handed to the canvas and to each NeededEdit.
void EditorWindow::LevelChanged() { ShowLevel(); }

// Rebuilds all that is derived from the level, whatever changed. It runs after each edit, undo and
// redo as well as on a new or opened level, so nothing in it may push an edit.
void EditorWindow::ShowLevel() {
  showing_ = true;
  needed_->setValue(SheepNeeded(level_));
  showing_ = false;
  const CellCounts counts = CountCells(level_);
  counts_->setText(Limit(counts[rules::Sheep], "sheep") + QStringLiteral(", ") + Limit(counts[rules::Snail], "snails"));
  findings_ = CheckLevel(level_);
  // Clearing the list changes its current row, which would call PickFinding and scroll the view in
  // the middle of an edit. ShowFindingCells is called once by hand instead, when the list is
  // complete.
  findingList_->blockSignals(true);
  findingList_->clear();
  // One row for each finding, in the same order: the row number is used later as an index into
  // findings_.
  for (const LevelFinding& f : findings_) {
    auto* item = new QListWidgetItem(
        (f.fault ? QStringLiteral("Error: ") : QStringLiteral("Warning: ")) + platform::FromDataText(f.text),
        findingList_);
    item->setForeground(f.fault ? QColor(Qt::red) : QColor(160, 96, 0));
  }
  // This row has no finding behind it, so readers of the current row must check it against the
  // size of findings_: row 0 is out of range when that is empty.
  if (findings_.empty()) new QListWidgetItem(QStringLiteral("No fault found."), findingList_);
  findingList_->blockSignals(false);
  ShowFindingCells();
  canvas_->update();
  verdict_->LevelChanged(level_.bytes);
  ShowTitle();
}

void EditorWindow::ShowFindingCells() {
  std::vector<Cell> marked;
  // Cells of all the findings are marked, and those of the current row are passed a second time as
  // the picked ones. With no row current, the row is -1 and nothing is picked.
  for (const LevelFinding& f : findings_) marked.insert(marked.end(), f.cells.begin(), f.cells.end());
  const int row = findingList_->currentRow();
  std::vector<Cell> picked;
  if (row >= 0 && static_cast<std::size_t>(row) < findings_.size())
    picked = findings_[static_cast<std::size_t>(row)].cells;
  canvas_->SetMarks(std::move(marked), std::move(picked));
}

void EditorWindow::PickFinding() {
  ShowFindingCells();
  const int row = findingList_->currentRow();
  // The marks are refreshed even when no finding is current, so that an earlier pick disappears;
  // only the scrolling is skipped.
  if (row < 0 || static_cast<std::size_t>(row) >= findings_.size()) return;
  const std::vector<Cell>& cells = findings_[static_cast<std::size_t>(row)].cells;
  if (!cells.empty()) {
    const QRect r = canvas_->CellRect(cells.front());
    // The margins keep about three cells' width around the first cell in view, 90 pixels at
    // 30-pixel cells, so it does not end up against the edge.
    scroll_->ensureVisible(r.center().x(), r.center().y(), r.width() * 3, r.height() * 3);
  }
}

void EditorWindow::ShowTitle() {
  const QString name = fileName_.empty() ? QStringLiteral("New level")
                                         : QFileInfo(platform::FromFileName(fileName_)).fileName();
  // Qt replaces "[*]" with the platform's sign for unsaved changes, or with nothing, as
  // setWindowModified directs; without the placeholder the mark could not appear.
  setWindowTitle(name + QStringLiteral("[*] - ") + QString::fromLatin1(kEditorTitle));
  setWindowModified(!undo_.isClean());
}

void EditorWindow::Zoom(int steps) { SetZoom(StepZoom(canvas_->CellPixels(), steps)); }

// The room the scroll bars would take is the level's once it fits.
void EditorWindow::ZoomToFit() { SetZoom(FitZoom(scroll_->maximumViewportSize())); }

// The cell at the middle of what the view shows of the level stays there.
void EditorWindow::SetZoom(int cellPixels) {
  QScrollBar* across = scroll_->horizontalScrollBar();
  QScrollBar* down = scroll_->verticalScrollBar();
  // Cut to the canvas because a small level does not fill the viewport. In a viewport 1000 wide, a
  // level of 51 cells at 10 pixels shows 510, whose middle is cell 25.5, not cell 50.
  const QRect shown = QRect(QPoint(across->value(), down->value()), scroll_->viewport()->size()) & canvas_->rect();
  const QPointF cells = QRectF(shown).center() / canvas_->CellPixels();
  canvas_->SetCellPixels(cellPixels);
  const QPointF middle = cells * canvas_->CellPixels();
  // Going on to 30-pixel cells, cell 25.5 lies at 765, so the bar goes to 765 - 500 = 265. The
  // bars are set after the canvas changes size, since they clamp a value to their current range.
  across->setValue(static_cast<int>(std::lround(middle.x() - scroll_->viewport()->width() / 2.0)));
  down->setValue(static_cast<int>(std::lround(middle.y() - scroll_->viewport()->height() / 2.0)));
  ShowZoom();
}

void EditorWindow::ShowZoom() {
  statusBar()->showMessage(
      QStringLiteral("Zoom %1 (%2-pixel cells)").arg(ZoomName(canvas_->CellPixels())).arg(canvas_->CellPixels()), 2000);
}

void EditorWindow::NewLevel() {
  level_ = BlankLevel();
  form_ = LevelForm::kLevelFile;
  fileName_.clear();
  // Cleared after the name and form are reset: clearing a changed stack signals cleanChanged, and
  // ShowTitle then reads the name. The old commands must go in any case, as they describe edits to
  // the level just replaced.
  undo_.clear();
  ShowLevel();
}

bool EditorWindow::OpenLevel(const std::string& fileName) {
  try {
    // Read into a local first: if reading throws, the level, its name and its undo history are
    // still those from before.
    OpenedLevel opened = ReadLevel(fileName);
    level_ = std::move(opened.level);
    form_ = opened.form;
    fileName_ = fileName;
    undo_.clear();
    ShowLevel();
    return true;
  } catch (const std::exception& e) {
    Fail(e);
    return false;
  }
}

bool EditorWindow::SaveLevel(const std::string& fileName) {
  try {
    const LevelForm form = FormForName(fileName);
    // Name and form are taken over only once the write has succeeded, so a failed "Save as" leaves
    // the level tied to its former file and still marked as changed.
    WriteLevel(level_, form, fileName);
    form_ = form;
    fileName_ = fileName;
    undo_.setClean();
    // Needed although setClean can signal a change: saving an already clean level under another
    // name signals nothing, yet the title must show the new name.
    ShowTitle();
    statusBar()->showMessage(QStringLiteral("Saved %1").arg(platform::FromFileName(fileName)), 3000);
    return true;
  } catch (const std::exception& e) {
    Fail(e);
    return false;
  }
}

void EditorWindow::ChooseSet(const std::string& setFile) {
  setFile_ = setFile;
  // Kept in the window, not just handed to the canvas, because WatchWin passes the pictures on to
  // each replay.
  tiles_ = LoadTilePictures(setFile_);
  levelList_->Load(setFile_);
  const TilePictures& tiles = tiles_;
  canvas_->SetTiles(tiles);
  for (int code = 0; code < kCellKinds; ++code)
    palette_[static_cast<std::size_t>(code)]->setIcon(
        QIcon(QPixmap::fromImage(tiles.tiles[static_cast<std::size_t>(code)])));
  // Faults in the set do not stop it from being used. The first is shown with a count of the rest,
  // so three faults end in "(and 2 more)", and with no timeout the message stays until another
  // replaces it.
  if (!tiles.faults.empty())
    statusBar()->showMessage(
        platform::FromDataText(tiles.faults.front()) +
        (tiles.faults.size() > 1 ? QStringLiteral(" (and %1 more)").arg(tiles.faults.size() - 1) : QString()));
}

void EditorWindow::OpenChosen() {
  // Asked before the file dialog, so nobody picks a file only to be stopped afterwards.
  if (!MayDiscard()) return;
  const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Open a level"), QString(), LevelFilter());
  if (!chosen.isEmpty()) OpenLevel(platform::ToFileName(chosen));
}

bool EditorWindow::SaveChosen() {
  const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Save the level"),
                                                      platform::FromFileName(fileName_), LevelFilter());
  // Cancelling counts as not saved, which is what LevelToList relies on to give up.
  return !chosen.isEmpty() && SaveLevel(platform::ToFileName(chosen));
}

bool EditorWindow::Save() { return fileName_.empty() ? SaveChosen() : SaveLevel(fileName_); }

void EditorWindow::ChooseSetChosen() {
  const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Paint with a graphics set"), QString(),
                                                      QStringLiteral("Graphics sets (*.wbx *.dat);;All files (*)"));
  if (!chosen.isEmpty()) ChooseSet(platform::ToFileName(chosen));
}

bool EditorWindow::MayDiscard() {
  // A level undone back to its saved state counts as unchanged and can be left without asking.
  if (undo_.isClean()) return true;
  return boxes_.Ask(this, QString::fromLatin1(kEditorTitle),
                    QStringLiteral("The level has changes that are not saved. Leave them?"),
                    QStringLiteral("&Leave them"), platform::BoxIcon::Warning);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  bool close = true;
  // The question runs inside the error report, like the guarded menu actions, since closing can
  // also come from the window's frame and bypass them.
  errorReport_.Run(this, [&] { close = MayDiscard(); });
  if (close)
    event->accept();
  else
    event->ignore();
}

// The first zoom is chosen for the room the window's first size gives the
// level, which only its layout on the screen knows.
void EditorWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window can be shown again after being hidden; the zoom the user has chosen by then must not
  // be reset.
  if (shown_) return;
  shown_ = true;
  canvas_->SetCellPixels(OpeningZoom(scroll_->maximumViewportSize()));
}

void EditorWindow::Fail(const std::exception& error) { errorReport_.Report(this, error); }

}  // namespace editor

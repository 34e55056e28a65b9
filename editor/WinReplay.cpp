/*
 * Replays a recorded game by running the simulation again, from the same level bytes and clock,
 * and feeding it the stored actions one per timer tick. Restart makes a fresh simulation; each
 * timeout then goes through StepOnce, which advances it, rewrites the status line and asks for a
 * repaint. Painting and status read only the current simulation state, so nothing of earlier moves
 * is kept and going back means starting again.
 */
#include "editor/WinReplay.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/SafeWrite.h"
#include "platform/qt/TextConversion.h"
#include "tools/solver/Verdict.h"

namespace editor {

namespace {

constexpr int kViewPixels = kViewCells * kTilePixels;
constexpr int kMargin = 8;
// The view shows the player four cells from the left and the top, as the game's does.
constexpr int kPlayerColumn = 4;
constexpr std::array<int, 4> kPaces{1, 2, 4, 8};

}  // namespace

WinReplay::WinReplay(QWidget* parent, WonGame won, TilePictures tiles)
    : QDialog(parent), won_(std::move(won)), tiles_(std::move(tiles)) {
  setObjectName(QStringLiteral("replay"));
  setWindowTitle(QStringLiteral("A win - WOOLEDIT"));
  // The simulation starts from a file name, so the bytes go into the dialog's temporary folder
  // first. Restart passes this name again each time, so the file must last as long as the dialog.
  levelFile_ = platform::ToFileName(folder_.filePath(QStringLiteral("level.lvl")));
  platform::WriteFileSafely(levelFile_, won_.levelBytes);
  auto* layout = new QVBoxLayout(this);
  // The large top margin keeps the controls below the square that paintEvent draws straight onto
  // the dialog.
  layout->setContentsMargins(kMargin, kMargin + kViewPixels + kMargin, kMargin, kMargin);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  layout->addWidget(status_);
  auto* controls = new QHBoxLayout;
  speed_ = new QComboBox(this);
  for (const int pace : kPaces)
    speed_->addItem(pace == 1 ? QStringLiteral("The game's pace") : QStringLiteral("%1 times as fast").arg(pace));
  pause_ = new QPushButton(QStringLiteral("&Pause"), this);
  pause_->setCheckable(true);
  restart_ = new QPushButton(QStringLiteral("&Again"), this);
  controls->addWidget(speed_);
  controls->addWidget(pause_);
  controls->addWidget(restart_);
  layout->addLayout(controls);
  setFixedWidth(kViewPixels + 2 * kMargin);
  // Connected after the speeds are added, so filling the box does not call SetPace.
  connect(&timer_, &QTimer::timeout, this, [this] { StepOnce(); });
  connect(speed_, &QComboBox::currentIndexChanged, this, [this] { SetPace(); });
  connect(pause_, &QPushButton::toggled, this, [this](bool paused) {
    if (paused)
      timer_.stop();
    else
      timer_.start();
  });
  connect(restart_, &QPushButton::clicked, this, [this] { Restart(); });
  Restart();
  SetPace();
}

WinReplay::~WinReplay() = default;

// Over when the actions run out or the level ends, whichever comes first; StepOnce relies on this
// to keep its index in range.
bool WinReplay::Finished() const {
  return played_ >= static_cast<int>(won_.game.actions.size()) || solver::LevelOver(sim_);
}

void WinReplay::Restart() {
  sim_ = solver::StartSimulation(levelFile_, won_.game.clock);
  played_ = 0;
  // While paused, the first position is shown and the timer waits for the button to come up.
  if (!pause_->isChecked()) timer_.start();
  ShowStatus();
  update();
}

void WinReplay::SetPace() {
  // An index of -1, nothing selected, counts as 0, the game's pace; index 2 divides the tick by 4.
  timer_.setInterval(static_cast<int>(rules::kTickMilliseconds) /
                     kPaces[static_cast<std::size_t>(std::max(0, speed_->currentIndex()))]);
}

void WinReplay::StepOnce() {
  if (Finished()) {
    // Resuming after the end starts the timer again, and its next timeout stops it here.
    timer_.stop();
    return;
  }
  solver::Step(sim_, won_.game.actions[static_cast<std::size_t>(played_++)]);
  ShowStatus();
  update();
}

void WinReplay::ShowStatus() {
  const rules::GameState& s = sim_.State;
  QString text = QStringLiteral("Sheep eaten %1 of %2 needed, %3 played")
                     .arg(s.SheepEaten)
                     .arg(s.SheepNeeded)
                     .arg(QString::fromStdString(solver::Duration(played_)));
  if (Finished()) text += solver::LevelWon(sim_) ? QStringLiteral(": won") : QStringLiteral(": over");
  status_->setText(text);
}

void WinReplay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const rules::GameState& s = sim_.State;
  for (int column = 0; column < kViewCells; ++column)
    for (int row = 0; row < kViewCells; ++row) {
      // With the player at X 20, columns 0 to 9 show cells 16 to 25.
      const int x = s.PlayerX - kPlayerColumn + column;
      const int y = s.PlayerY - kPlayerColumn + row;
      const std::uint8_t code = s.Grid(x, y);
      // Codes past the last tile are drawn as the last one.
      const QImage& tile = tiles_.tiles[std::min<std::size_t>(code, kCellKinds - 1)];
      painter.drawImage(kMargin + column * kTilePixels, kMargin + row * kTilePixels, tile);
    }
}

}  // namespace editor

/*
 * Plays the level with both automatic players in the background and shows the figures, the verdict
 * and a win to replay. Start writes the bytes to a temporary file and makes a VerdictRun; the
 * timer then calls Poll until the run is over, and Finish shows the games or says why there are
 * none. Three copies of the level keep apart what is being played, what the verdict is of and what
 * is being edited, so the author can go on editing during a run. run_ is set only from Start to
 * Finish.
 */
#include "editor/VerdictPanel.h"

#include <array>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "platform/IoError.h"
#include "platform/SafeWrite.h"
#include "platform/qt/TextConversion.h"
#include "tools/solver/Verdict.h"

namespace editor {

namespace {

// The widgets are touched only from the panel's own thread: it asks the run for its progress at
// this interval, and the playing threads never call the panel.
constexpr int kPollMilliseconds = 100;

const std::array<QString, 7> kColumns{QStringLiteral("Player"),          QStringLiteral("Won"),
                                      QStringLiteral("Median game"),     QStringLiteral("Longest game"),
                                      QStringLiteral("After the quota"), QStringLiteral("Full table"),
                                      QStringLiteral("Unfinished")};

QString Time(int ticks) { return QString::fromStdString(solver::Duration(ticks)); }

void ShowRow(QTableWidget* table, int row, solver::PlayerKind player, const solver::Figures& f) {
  // The cells follow the order of kColumns. A negative medianAfterQuota stands for no figure and
  // is shown as a dash.
  const std::array<QString, 7> cells{QString::fromLatin1(solver::PlayerName(player)),
                                     QStringLiteral("%1 of %2").arg(f.won).arg(f.games),
                                     Time(f.medianTicks),
                                     Time(f.longestTicks),
                                     f.medianAfterQuota < 0 ? QStringLiteral("-") : Time(f.medianAfterQuota),
                                     QString::number(f.tableFull),
                                     QString::number(f.unfinished)};
  for (std::size_t c = 0; c < cells.size(); ++c)
    table->setItem(row, static_cast<int>(c), new QTableWidgetItem(cells[c]));
}

// The quickest win, of the all-seeing player if it won at all: the clearest way through.
std::optional<solver::SolveResult> QuickestWin(const VerdictGames& games) {
  // The second player is looked at only if the first has no win at all: an all-seeing win of 900
  // ticks is taken before a view-limited one of 700. Among equal wins the earliest in the list
  // stays.
  for (const auto* player : {&games.allSeeing, &games.viewLimited}) {
    const solver::SolveResult* best = nullptr;
    for (const solver::SolveResult& r : *player)
      if (r.won && (best == nullptr || r.ticks < best->ticks)) best = &r;
    if (best != nullptr) return *best;
  }
  return std::nullopt;
}

}  // namespace

VerdictPanel::VerdictPanel(QWidget* parent, int tries, unsigned threads)
    : QWidget(parent), tries_(tries), threads_(threads) {
  setObjectName(QStringLiteral("verdict"));
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  start_ = new QPushButton(QStringLiteral("&Verdict"), this);
  start_->setToolTip(QStringLiteral("Both automatic players play the level %1 times each (F7)").arg(tries));
  start_->setShortcut(QKeySequence(Qt::Key_F7));
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setEnabled(false);
  watch_ = new QPushButton(QStringLiteral("&Watch a win"), this);
  watch_->setToolTip(QStringLiteral("Replay the quickest game won (F8)"));
  watch_->setShortcut(QKeySequence(Qt::Key_F8));
  watch_->setEnabled(false);
  buttons->addWidget(start_);
  buttons->addWidget(cancel_);
  buttons->addWidget(watch_);
  layout->addLayout(buttons);
  progress_ = new QProgressBar(this);
  // Two players play each of the tries, so 50 tries make 100 games.
  progress_->setRange(0, 2 * tries);
  progress_->setValue(0);
  layout->addWidget(progress_);
  table_ = new QTableWidget(2, static_cast<int>(kColumns.size()), this);
  table_->setHorizontalHeaderLabels({kColumns.begin(), kColumns.end()});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->resizeRowsToContents();
  // With both scroll bars off, the table must be just high enough for its header, two rows and
  // frame. The rows are measured after resizeRowsToContents has set their height.
  table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + 2 * table_->rowHeight(0) +
                         2 * table_->frameWidth());
  layout->addWidget(table_);
  verdict_ = new QLabel(QStringLiteral("No verdict yet."), this);
  verdict_->setWordWrap(true);
  verdict_->setTextFormat(Qt::PlainText);
  verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(verdict_);
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  layout->addWidget(status_);
  layout->addStretch(1);

  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
  connect(start_, &QPushButton::clicked, this, [this] {
    if (LevelBytes) Start(LevelBytes());
  });
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(watch_, &QPushButton::clicked, this, [this] {
    if (OnWatch) OnWatch();
  });
}

// Destroying the run cancels it and joins its threads, which read the file in folder_, so it goes
// before the folder and the widgets.
VerdictPanel::~VerdictPanel() { run_.reset(); }

void VerdictPanel::Start(const std::string& levelBytes) {
  // The old run has to end before its folder is replaced, since its threads may still be reading
  // the level there.
  run_.reset();
  folder_ = std::make_unique<QTemporaryDir>();
  const std::string file = platform::ToFileName(folder_->filePath(QStringLiteral("level.lvl")));
  try {
    platform::WriteFileSafely(file, levelBytes);
  } catch (const std::exception& e) {
    status_->setText(QStringLiteral("The level could not be written for the players: ") +
                     platform::FromDataText(platform::UserMessage(e)));
    return;
  }
  runBytes_ = levelBytes;
  currentBytes_ = levelBytes;
  // The threads start playing in this constructor, so the file must be complete by now.
  run_ = std::make_unique<VerdictRun>(file, tries_, threads_);
  progress_->setRange(0, run_->GamesTotal());
  progress_->setValue(0);
  start_->setEnabled(false);
  cancel_->setEnabled(true);
  status_->setText(QStringLiteral("Playing..."));
  poll_.start();
}

// Only asks the run to stop and does not wait. Running stays true until Poll finds the run over
// and Finish clears it away.
void VerdictPanel::Cancel() {
  if (run_) run_->Cancel();
}

void VerdictPanel::LevelChanged(const std::string& levelBytes) {
  currentBytes_ = levelBytes;
  ShowWhetherOutOfDate();
}

void VerdictPanel::ShowWhetherOutOfDate() {
  // The bytes are compared rather than a flag set, so undoing an edit makes the verdict current
  // again. Empty shownBytes_ means no verdict has been shown yet.
  outOfDate_ = !shownBytes_.empty() && currentBytes_ != shownBytes_;
  // During a run the status line belongs to the run, so only the greying of the old verdict
  // changes.
  if (run_ == nullptr && !shownBytes_.empty())
    status_->setText(outOfDate_ ? QStringLiteral("Out of date: the level has changed since.") : QString());
  verdict_->setEnabled(!outOfDate_);
  table_->setEnabled(!outOfDate_);
}

void VerdictPanel::Poll() {
  if (!run_) return;
  progress_->setValue(run_->GamesDone());
  if (run_->Over()) Finish();
}

void VerdictPanel::Finish() {
  poll_.stop();
  start_->setEnabled(true);
  cancel_->setEnabled(false);
  const int done = run_->GamesDone();
  // A cancelled run has games without a result, so its figures are not taken; the verdict and the
  // win shown before stay.
  if (run_->Cancelled()) {
    status_->setText(QStringLiteral("Cancelled after %1 of %2 games.").arg(done).arg(run_->GamesTotal()));
    run_.reset();
    folder_.reset();
    return;
  }
  try {
    const VerdictGames games = run_->Games();
    // The run is dropped before ShowGames because ShowWhetherOutOfDate writes the status only when
    // run_ is null. Otherwise a level edited during the run would get no out-of-date message.
    run_.reset();
    status_->clear();
    ShowGames(games);
  } catch (const std::exception& e) {
    status_->setText(QStringLiteral("The players stopped: ") + platform::FromDataText(platform::UserMessage(e)));
  }
  // Games rethrows a player's error before the reset above is reached, so the run is dropped here
  // too; after a good run this does nothing.
  run_.reset();
  folder_.reset();
}

void VerdictPanel::ShowGames(const VerdictGames& games) {
  const std::array<solver::PlayerFigures, 2> players{
      solver::PlayerFigures{solver::PlayerKind::kAllSeeing, solver::FiguresOf(games.allSeeing)},
      solver::PlayerFigures{solver::PlayerKind::kViewLimited, solver::FiguresOf(games.viewLimited)}};
  for (std::size_t row = 0; row < players.size(); ++row)
    ShowRow(table_, static_cast<int>(row), players[row].player, players[row].figures);
  verdict_->setText(QString::fromStdString(solver::Judge(players).text));
  // The verdict is of the level that was played, not of currentBytes_, which may have changed
  // since.
  shownBytes_ = runBytes_;
  win_.reset();
  // The win keeps the bytes it was played on, so a replay does not depend on later edits. With no
  // win the old one is gone and the button is disabled.
  if (const std::optional<solver::SolveResult> won = QuickestWin(games)) win_ = WonGame{runBytes_, *won};
  watch_->setEnabled(win_.has_value());
  ShowWhetherOutOfDate();
}

}  // namespace editor

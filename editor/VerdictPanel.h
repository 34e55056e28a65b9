// The verdict: both automatic players over 50 clocks in the background, a
// progress bar and a cancel button, then the table of their figures and the
// verdict in plain words against the measure the bundled levels meet. Once
// the level is edited, the verdict shown is marked out of date.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "editor/VerdictRun.h"
#include "tools/solver/Solver.h"

namespace editor {

// A game won, to be watched: the level it was played on and how.
struct WonGame {
  std::string levelBytes;
  solver::SolveResult game;
};

class VerdictPanel final : public QWidget {
 public:
  explicit VerdictPanel(QWidget* parent, int tries = kVerdictTries, unsigned threads = 0);
  ~VerdictPanel() override;

  // Plays the level of these bytes; a run under way is cancelled first.
  void Start(const std::string& levelBytes);
  void Cancel();
  bool Running() const { return run_ != nullptr; }
  // The level being edited now holds these bytes.
  void LevelChanged(const std::string& levelBytes);
  bool OutOfDate() const { return outOfDate_; }
  // The quickest win of the last verdict, the all-seeing player's first.
  const std::optional<WonGame>& Win() const { return win_; }

  // Asked for the level's bytes when the verdict button is pressed, told
  // when "Watch a win" is.
  std::function<std::string()> LevelBytes;
  std::function<void()> OnWatch;

  QPushButton* StartButton() const { return start_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* WatchButton() const { return watch_; }
  QProgressBar* Progress() const { return progress_; }
  QTableWidget* Table() const { return table_; }
  QLabel* VerdictLabel() const { return verdict_; }
  QLabel* StatusLabel() const { return status_; }

 private:
  void Poll();
  void Finish();
  void ShowGames(const VerdictGames& games);
  void ShowWhetherOutOfDate();

  int tries_;
  unsigned threads_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<VerdictRun> run_;
  std::string runBytes_;      // the level being played
  std::string shownBytes_;    // the level the verdict shown is of
  std::string currentBytes_;  // the level being edited
  bool outOfDate_ = false;
  std::optional<WonGame> win_;
  QTimer poll_;
  QPushButton* start_;
  QPushButton* cancel_;
  QPushButton* watch_;
  QProgressBar* progress_;
  QTableWidget* table_;
  QLabel* verdict_;
  QLabel* status_;
};

}  // namespace editor

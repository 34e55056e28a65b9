// Watching a win: one game of the automatic player replayed move by move in
// the game's own 10 x 10 view, at the game's pace or faster, with the sheep
// eaten and the time played beneath it.
#pragma once

#include <memory>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "editor/TilePictures.h"
#include "editor/VerdictPanel.h"
#include "tools/solver/Simulation.h"

namespace editor {

inline constexpr int kViewCells = 10;

class WinReplay final : public QDialog {
 public:
  WinReplay(QWidget* parent, WonGame won, TilePictures tiles);
  ~WinReplay() override;

  // The moves played so far, and whether the game is over.
  int Played() const { return played_; }
  bool Finished() const;
  const rules::GameState& State() const { return sim_.State; }
  // One move and one tick, as the timer plays them.
  void StepOnce();
  void Restart();
  QComboBox* Speed() const { return speed_; }
  QLabel* Status() const { return status_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowStatus();
  void SetPace();

  WonGame won_;
  TilePictures tiles_;
  QTemporaryDir folder_;
  std::string levelFile_;
  solver::Simulation sim_;
  int played_ = 0;
  QTimer timer_;
  QComboBox* speed_;
  QPushButton* pause_;
  QPushButton* restart_;
  QLabel* status_;
};

}  // namespace editor

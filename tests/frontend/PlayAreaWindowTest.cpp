// The play area as the window shows it: the tiles on the screen, and what a
// redraw repaints.
#include <gtest/gtest.h>

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>

#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

// Collects the regions the window paints.
class PaintRecorder final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

class PlayAreaWindowTest : public WindowTest {
 protected:
  // Every position of the play area on the screen shows its cell's tile.
  void ExpectViewShowsGrid() const {
    const QImage shown = form->Canvas()->grab(form->playarea->Bounds()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(300, 300));
    const rules::GameState& s = session.State;
    for (int col = 0; col < 10; ++col) {
      for (int row = 0; row < 10; ++row) {
        const QColor expected = TileColour(s.Grid(s.PlayerX - 4 + col, s.PlayerY - 4 + row));
        int wrong = 0;
        for (int x = 0; x < 30; ++x)
          for (int y = 0; y < 30; ++y) wrong += shown.pixelColor(col * 30 + x, row * 30 + y) != expected;
        EXPECT_EQ(wrong, 0) << "position " << col << ", " << row;
      }
    }
  }
};

TEST_F(PlayAreaWindowTest, ShowsTheTilesAroundThePlayerAndRepaintsOnlyWhatChanged) {
  using rules::Wall;
  WriteGame(
      {OneStepWin().Set(12, 12, Wall).Set(6, 6, rules::Door).Set(15, 15, rules::Snail).Set(40, 40, rules::Sheep)});
  OpenWindow();
  PlayFromTitle();
  EXPECT_EQ(form->LastRedrawPainted(), 100);
  Paint();
  ExpectViewShowsGrid();

  PaintRecorder recorder;
  form->Canvas()->installEventFilter(&recorder);
  Key(Qt::Key_Space);  // no arrow: the view is redrawn, and nothing has changed
  Paint();
  EXPECT_EQ(form->LastRedrawPainted(), 0);
  EXPECT_TRUE(recorder.painted.isEmpty()) << recorder.painted.boundingRect().x();

  Key(Qt::Key_Down);  // one step down onto open ground
  Paint();
  ASSERT_EQ(session.State.PlayerY, 11);
  // Everything in view slides up one position: the door leaves the view, and
  // the wall, the snail and the sheep each leave one position and take the
  // one above it. Open ground stays open ground and is not painted.
  EXPECT_EQ(form->LastRedrawPainted(), 7);
  QRegion expected;
  for (const auto& [col, row] : {std::pair{0, 0}, {6, 6}, {6, 5}, {9, 9}, {9, 8}, {5, 4}, {5, 3}})
    expected += QRect(48 + col * 30, 16 + row * 30, 30, 30);
  EXPECT_EQ(recorder.painted, expected);
  ExpectViewShowsGrid();
  form->Canvas()->removeEventFilter(&recorder);
}

}  // namespace
}  // namespace frontend_test

// The verdict of both automatic players, played in the background: on a
// level that is won, on one that can never end, cancelled half way, and
// out of date once the level is edited; and the win watched.
#include <QTest>

#include "tests/editor/EditorFixture.h"
#include "tests/support/GameFolder.h"

namespace editor_testing {

namespace {

using testing_support::LevelBuilder;

constexpr int kTries = 4;
constexpr unsigned kThreads = 2;
constexpr int kPatience = 120'000;  // milliseconds; the runs take a few seconds

// The player and a sheep each walled in on their own: no sheep can ever die.
LevelBuilder NeverEnds() {
  return LevelBuilder(0).Box(4, 4, 6, 6).Set(5, 5, rules::Player).Box(29, 29, 31, 31).Set(30, 30, rules::Sheep);
}

// A sheep penned behind a door with no key: the all-seeing player searches
// for a long while before it gives up on each game.
LevelBuilder SearchedLongInVain() {
  return LevelBuilder(1)
      .Box(0, 0, 50, 50)
      .Set(5, 5, rules::Player)
      .Set(6, 5, rules::Sheep)
      .Box(29, 29, 35, 35)
      .Set(32, 29, rules::Door)
      .Set(32, 32, rules::Sheep);
}

bool WaitUntilOver(const editor::VerdictPanel& panel) {
  return QTest::qWaitFor([&] { return !panel.Running(); }, kPatience);
}

QString Cell(const editor::VerdictPanel& panel, int row, int column) {
  const QTableWidgetItem* item = panel.Table()->item(row, column);
  return item == nullptr ? QString() : item->text();
}

TEST(VerdictTest, AWonLevelCanBeWonAndItsWinIsTheOneToWatch) {
  editor::VerdictPanel panel(nullptr, kTries, kThreads);
  panel.Start(testing_support::OneStepWin().bytes());
  EXPECT_TRUE(panel.Running());
  EXPECT_FALSE(panel.StartButton()->isEnabled());
  ASSERT_TRUE(WaitUntilOver(panel));

  EXPECT_EQ(Cell(panel, 0, 0), QStringLiteral("all-seeing"));
  EXPECT_EQ(Cell(panel, 0, 1), QStringLiteral("4 of 4"));
  EXPECT_EQ(Cell(panel, 1, 0), QStringLiteral("view-limited"));
  EXPECT_EQ(Cell(panel, 1, 1), QStringLiteral("4 of 4"));
  EXPECT_EQ(Cell(panel, 1, 6), QStringLiteral("0"));
  EXPECT_TRUE(
      panel.VerdictLabel()->text().startsWith(QStringLiteral("can be won: 4 of 4 all-seeing, 4 of 4 view-limited")))
      << panel.VerdictLabel()->text().toStdString();
  EXPECT_EQ(panel.Progress()->value(), 2 * kTries);
  ASSERT_TRUE(panel.Win());
  EXPECT_TRUE(panel.Win()->game.won);
  EXPECT_TRUE(panel.WatchButton()->isEnabled());
  EXPECT_TRUE(panel.StartButton()->isEnabled());
}

TEST(VerdictTest, ALevelThatCanNeverEndIsToldSoAndHasNoWinToWatch) {
  editor::VerdictPanel panel(nullptr, kTries, kThreads);
  panel.Start(NeverEnds().bytes());
  ASSERT_TRUE(WaitUntilOver(panel));
  EXPECT_TRUE(panel.VerdictLabel()->text().startsWith(QStringLiteral("cannot end: 4 of 4")))
      << panel.VerdictLabel()->text().toStdString();
  EXPECT_EQ(Cell(panel, 1, 6), QStringLiteral("4"));
  EXPECT_FALSE(panel.Win());
  EXPECT_FALSE(panel.WatchButton()->isEnabled());
}

TEST(VerdictTest, ACancelStopsTheGamesUnderWayAtOnce) {
  editor::VerdictPanel panel(nullptr, kTries, kThreads);
  panel.Start(SearchedLongInVain().bytes());
  QTest::qWait(300);  // the first games are under way, each far longer than the wait below
  ASSERT_TRUE(panel.Running());
  QTest::mouseClick(panel.CancelButton(), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !panel.Running(); }, 5000));
  EXPECT_TRUE(panel.StatusLabel()->text().startsWith(QStringLiteral("Cancelled after")));
  EXPECT_EQ(panel.VerdictLabel()->text(), QStringLiteral("No verdict yet."));
  EXPECT_TRUE(panel.StartButton()->isEnabled());
  EXPECT_FALSE(panel.CancelButton()->isEnabled());
}

TEST(VerdictTest, APanelClosedWhilePlayingStopsItsGames) {
  auto panel = std::make_unique<editor::VerdictPanel>(nullptr, kTries, kThreads);
  panel->Start(SearchedLongInVain().bytes());
  QTest::qWait(100);
  panel.reset();  // waits for each game to reach its next move, not its end
}

class WindowVerdictTest : public EditorTest {};

TEST_F(WindowVerdictTest, EditingTheLevelMarksTheVerdictOutOfDateAndWatchingPlaysTheWin) {
  ASSERT_TRUE(window().OpenLevel([&] {
    testing_support::OneStepWin().WriteTo(folder.path() / "win.lvl");
    return (folder.path() / "win.lvl").string();
  }()));
  QTest::mouseClick(window().Verdict()->StartButton(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntilOver(*window().Verdict()));
  EXPECT_FALSE(window().Verdict()->OutOfDate());

  Click({30, 30});
  EXPECT_TRUE(window().Verdict()->OutOfDate());
  EXPECT_EQ(window().Verdict()->StatusLabel()->text(), QStringLiteral("Out of date: the level has changed since."));
  window().UndoStack().undo();
  EXPECT_FALSE(window().Verdict()->OutOfDate());

  QTest::mouseClick(window().Verdict()->WatchButton(), Qt::LeftButton);
  editor::WinReplay* replay = window().Replay();
  ASSERT_NE(replay, nullptr);
  EXPECT_EQ(replay->State().PlayerX, 10);
  while (!replay->Finished()) replay->StepOnce();
  EXPECT_EQ(replay->State().SheepEaten, 1);
  EXPECT_TRUE(replay->Status()->text().endsWith(QStringLiteral(": won")));
}

}  // namespace

}  // namespace editor_testing

// "Play it": the real game started on the level as painted, in the editor's
// folder, the editor open beside it.
#include <QTest>

#include "tests/editor/EditorFixture.h"
#include "tests/support/TestFiles.h"

namespace editor_testing {

namespace {

class PlayTest : public EditorTest {
 protected:
  // The game started from here keeps its settings in folders of the test's own.
  PlayTest() {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings / "config"));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(settings / "data"));
    folder.WriteGoodSet();
    window().SetGameProgram(QStringLiteral(WOOLBIX_GAME_PROGRAM));
  }
  ~PlayTest() override {
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
  }

  testing_support::TempDir settings;
};

TEST_F(PlayTest, TheGameStartsOnTheLevelAsPaintedAndTheEditorStaysOpen) {
  Click({10, 10});  // not saved
  QTest::keyClick(&window(), Qt::Key_F9);
  QProcess* game = window().Game();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->waitForStarted(10'000));
  const QStringList arguments = game->arguments();
  ASSERT_EQ(arguments.size(), 2);
  EXPECT_EQ(arguments[0], QStringLiteral("--level"));
  EXPECT_EQ(testing_support::ReadFile(arguments[1].toStdString()), window().Level().bytes);
  EXPECT_EQ(game->workingDirectory(), QString()) << "the editor's own folder, with its gfx.dat";
  EXPECT_FALSE(game->waitForFinished(1000)) << "the game plays on";
  EXPECT_TRUE(window().isVisible());

  QTest::keyClick(&window(), Qt::Key_F9);
  EXPECT_EQ(window().Game(), game) << "one game at a time";
  game->terminate();
  ASSERT_TRUE(game->waitForFinished(10'000));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PlayTest, ALevelTheGameWouldRefuseIsNotPlayed) {
  PickCell(rules::Empty);
  Click({25, 25});  // no player
  PickCell(rules::Sheep);
  Click({0, 1});  // where the player then starts
  window().PlayLevel();
  EXPECT_EQ(window().Game(), nullptr);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The game would refuse this level: ")))
      << boxes.shown[0].text.toStdString();
}

TEST_F(PlayTest, AGameThatCannotBeStartedIsToldOf) {
  window().SetGameProgram(QString::fromStdString(folder.path() / "no-such-game"));
  window().PlayLevel();
  window().Game()->waitForFinished(5000);
  QTest::qWait(50);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Can't start the game")))
      << boxes.shown[0].text.toStdString();
}

}  // namespace

}  // namespace editor_testing

// The level intro with the real sound players on SDL's dummy audio device:
// the window paints while each cue plays to its end, and offers its button
// only afterwards.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <chrono>

#include "frontend/GameSoundPlayers.h"
#include "platform/qt/EventPump.h"
#include "tests/sound/SoundFiles.h"
#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

using namespace std::chrono_literals;

TEST_F(WindowTest, TheIntroPlaysRealSoundsToTheirEndBeforeItsButtonIsShown) {
  WriteGame({OneStepWin()});
  folder.WriteBytes("woolbix.wav", testing_support::WaveFileBytes(150ms));
  folder.WriteBytes("snailz.wav", testing_support::VoiceFileBytes(150ms));  // no WAV: the automatic kind takes it
  folder.WriteBytes("numnum.wav", testing_support::WaveFileBytes(50ms));
  folder.WriteBytes("munchies.wav", testing_support::WaveFileBytes(50ms));
  frontend::GameSoundPlayers players([](const std::exception& e) { FAIL() << e.what(); });
  // The window goes before its players, however the test ends.
  struct WindowFirst {
    std::unique_ptr<frontend::TForm1>& window;
    ~WindowFirst() { window.reset(); }
  } windowFirst{form};
  std::vector<Controls> seen;
  frontend::FormPlatform platform{
      boxes, players.munchies(), players.numnum(), players.woolbix(), players.snailz(), [&] {
        seen.push_back(Visible());
        platform::ProcessEventsExceptInput();
      }};
  form = std::make_unique<frontend::TForm1>(session, platform);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
  Click(form->playthegamebutton);
  EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(seen.front().count("sheepnumlabel"));
  EXPECT_FALSE(seen.front().count("snailznumlabel"));
  EXPECT_TRUE(seen.back().count("snailznumlabel"));
  for (const Controls& moment : seen) EXPECT_FALSE(moment.count("Button1"));
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  EXPECT_FALSE(players.woolbix().IsOpen());
  EXPECT_FALSE(players.snailz().IsOpen());
  EXPECT_TRUE(players.munchies().IsOpen());
}

}  // namespace
}  // namespace frontend_test

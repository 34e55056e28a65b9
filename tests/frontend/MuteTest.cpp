// Ctrl+M and the settings file the window remembers it in.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <QPushButton>
#include <QTest>

#include "frontend/Settings.h"
#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

class MuteTest : public WindowTest {
 protected:
  // The fixture's own fakes, which outlive the window; their muted flags therefore stay set when a
  // window is closed.
  std::vector<testing_support::FakeSoundPlayer*> Players() { return {&munchies, &numnum, &woolbix, &snailz}; }
  int MutedPlayers() {
    int muted = 0;
    for (const auto* player : Players()) muted += player->muted ? 1 : 0;
    return muted;
  }
  void CtrlM() const { Key(Qt::Key_M, Qt::ControlModifier); }
};

TEST_F(MuteTest, CtrlMSilencesEveryCueWithoutCuttingTheIntroShortAndIsRemembered) {
  WriteGame({OneStepWin()});
  // Set before OpenWindow, so that the window starts with this file.
  settingsFile = QString::fromStdString((folder.path() / "config/woolbix.conf").string());
  OpenWindow();
  ASSERT_EQ(MutedPlayers(), 0);

  CtrlM();
  EXPECT_EQ(MutedPlayers(), 4);
  // Read back while the window is still open: the setting is saved at the key press, not at
  // closing.
  EXPECT_TRUE(frontend::LoadSettings(settingsFile).Mute);
  // With the password box in focus the key is still the window's, and types nothing.
  form->PasswordBox->setFocus();
  CtrlM();
  EXPECT_EQ(MutedPlayers(), 0);
  EXPECT_FALSE(frontend::LoadSettings(settingsFile).Mute);
  EXPECT_EQ(form->PasswordBox->text(), "PASSWORD");
  // The third press leaves the game muted for the intro and for the next start.
  CtrlM();

  // The intro waits on its cues as it always has.
  Click(form->playthegamebutton);
  EXPECT_EQ(Visible(), kLevelIntroScreen);
  EXPECT_EQ(woolbix.calls, (std::vector<std::string>{"Open auto woolbix.wav", "Play wait", "Close"}));
  // Stops the test here if nothing was recorded, since front() needs an element.
  ASSERT_FALSE(moments.empty());
  EXPECT_TRUE(moments.front().woolbixSounding);
  EXPECT_EQ(MutedPlayers(), 4);
  EXPECT_TRUE(boxes.shown.empty());

  // The next start is muted from the first sound on.
  form.reset();
  // Cleared by hand, so that the four muted players below can come only from the saved setting.
  for (auto* player : Players()) player->muted = false;
  OpenWindow();
  EXPECT_EQ(MutedPlayers(), 4);
}

TEST_F(MuteTest, ASettingsFileThatCannotBeUsedLeavesTheGameToPlayWithoutABox) {
  WriteGame({OneStepWin()});
  const auto damaged = folder.path() / "damaged.conf";
  std::ofstream(damaged, std::ios::binary) << std::string("\x00\xff[Gen\nmute=\x01", 14);
  const auto folderInPlace = folder.path() / "folder.conf";
  std::filesystem::create_directory(folderInPlace);
  // Sparse: someone else's file, far past what the game writes, and not read.
  const auto tooBig = folder.path() / "too-big.conf";
  constexpr std::uintmax_t kTooBig = 1'500'000'000;
  std::ofstream(tooBig, std::ios::binary) << "[General]\nmute=false\n";
  std::filesystem::resize_file(tooBig, kTooBig);
  for (const auto& file : {damaged, folderInPlace, tooBig}) {
    SCOPED_TRACE(file.string());
    settingsFile = QString::fromStdString(file.string());
    OpenWindow();
    EXPECT_EQ(form->Choices().Settings(), frontend::GameSettings{});
    CtrlM();
    EXPECT_EQ(MutedPlayers(), 4);
    PlayFromTitle();
    EXPECT_TRUE(boxes.shown.empty());
    form.reset();
    for (auto* player : Players()) player->muted = false;
  }
  EXPECT_TRUE(frontend::LoadSettings(QString::fromStdString(damaged.string())).Mute)
      << "the damaged file was not mended";
  EXPECT_TRUE(std::filesystem::is_directory(folderInPlace));
  EXPECT_EQ(std::filesystem::file_size(tooBig), kTooBig) << "a file the game would not read was replaced";
}

}  // namespace
}  // namespace frontend_test

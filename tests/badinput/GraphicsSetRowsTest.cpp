// Bad graphics sets: the ones the game cannot start with end it with their
// own message before its window is shown; the others start it with the set
// as the text rules read it. The game writes nothing either way.
#include <gtest/gtest.h>

#include <QPushButton>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/badinput/FatalBoxes.h"
#include "tests/badinput/FolderSnapshot.h"
#include "tests/support/WindowFixture.h"

namespace badinput {
namespace {

using frontend_test::GameFolder;
using frontend_test::WindowTest;

// The standard set's lines joined by `end`, cut to the first `count`.
std::string SetBytes(std::size_t count, const std::string& end = "\r\n") {
  std::vector<std::string> lines = GameFolder::StandardSetLines();
  lines.resize(count);
  std::string bytes;
  for (const std::string& line : lines) bytes += line + end;
  return bytes;
}

struct FatalRow {
  const char* name;
  std::function<void(const GameFolder&)> spoil;
  std::string message;
};

class FatalSetRowTest : public WindowTest, public testing::WithParamInterface<FatalRow> {};

TEST_P(FatalSetRowTest, EndsTheGameWithItsMessageBeforeTheWindowIsShown) {
  WriteGame({frontend_test::OneStepWin()});
  GetParam().spoil(folder);
  EXPECT_EXIT(
      {
        testing_support::FakeMessageBoxes printing = FatalBoxes();
        frontend::TForm1 window(session, frontend::FormPlatform{printing, munchies, numnum, woolbix, snailz, {}});
        window.show();
      },
      testing::ExitedWithCode(0), FatalBoxPattern(GetParam().message));
}

const std::string kPileOfShite = "GFX.DAT is a pile of shite. Oh bugger.";

INSTANTIATE_TEST_SUITE_P(
    Rows, FatalSetRowTest,
    testing::Values(
        FatalRow{"Missing", [](const GameFolder& f) { std::filesystem::remove(f.path() / "gfx.dat"); },
                 "GFX.DAT doesn't exist. I want. I want."},
        FatalRow{"Empty", [](const GameFolder& f) { f.WriteBytes("gfx.dat", ""); }, kPileOfShite},
        FatalRow{"SixteenLines", [](const GameFolder& f) { f.WriteBytes("gfx.dat", SetBytes(16)); }, kPileOfShite},
        // Twenty lines, but an LF alone ends none of them: one line.
        FatalRow{"LineFeedsOnly", [](const GameFolder& f) { f.WriteBytes("gfx.dat", SetBytes(20, "\n")); },
                 kPileOfShite},
        FatalRow{"CtrlZBeforeLineSeventeen",
                 [](const GameFolder& f) { f.WriteBytes("gfx.dat", SetBytes(16) + "\x1a" + "munchies.wav\r\n"); },
                 kPileOfShite},
        // The name keeps its first 255 characters, and the message shows them.
        FatalRow{"LongLevelListLine",
                 [](const GameFolder& f) {
                   std::vector<std::string> lines = GameFolder::StandardSetLines();
                   lines[1] = std::string(300, 'L');
                   f.WriteText("gfx.dat", lines);
                 },
                 "Can't find " + std::string(255, 'L') + ". Oh bugger."},
        // Once, for the whole file, rather than a box for each of its names.
        FatalRow{"SavedAsUtf16",
                 [](const GameFolder& f) {
                   std::string bytes = "\xFF\xFE";
                   for (char c : SetBytes(20)) bytes += std::string{c, '\0'};
                   f.WriteBytes("gfx.dat", bytes);
                 },
                 "GFX.DAT is not a text file: it holds zero bytes, as a file saved as UTF-16 does. Save it as plain "
                 "text."}),
    [](const testing::TestParamInfo<FatalRow>& info) { return std::string(info.param.name); });

struct AcceptedRow {
  const char* name;
  std::string bytes;
  std::string sheepNoun;
  std::string snailNoun;
  std::string finalPicture;
};

class AcceptedSetRowTest : public WindowTest, public testing::WithParamInterface<AcceptedRow> {};

TEST_P(AcceptedSetRowTest, StartsTheGameWithTheSetAsTheTextRulesReadIt) {
  const AcceptedRow& row = GetParam();
  WriteGame({frontend_test::OneStepWin()});
  folder.WriteBytes("gfx.dat", row.bytes);
  const FolderSnapshot before = Snapshot(folder.path());
  OpenWindow();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Visible(), frontend_test::kTitleScreen);
  EXPECT_EQ(session.Graphics.SheepNoun, row.sheepNoun);
  EXPECT_EQ(session.Graphics.SnailNoun, row.snailNoun);
  EXPECT_EQ(session.Graphics.FinalPictureFileName, row.finalPicture);
  Click(form->playthegamebutton);
  EXPECT_EQ(form->sheepnumlabel->Caption().toStdString(), row.sheepNoun + ": 1");
  EXPECT_EQ(Snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Rows, AcceptedSetRowTest,
                         testing::Values(AcceptedRow{"CtrlZAfterLineSeventeen",
                                                     SetBytes(17) + "\x1a" + "Sheep\r\nSnails\r\n", "", "", "win.bmp"},
                                         AcceptedRow{"LongNounLine",
                                                     SetBytes(17) + std::string(300, 'S') + "\r\nSnails\r\n",
                                                     std::string(255, 'S'), "Snails", "win.bmp"}),
                         [](const testing::TestParamInfo<AcceptedRow>& info) { return std::string(info.param.name); });

// An existing gfx.dat that cannot be read is no missing or short one: the
// error is told with the file's name, the window opens, and there is no game.
TEST_F(WindowTest, AnUnreadableSetIsToldByNameAndLeavesNoGameToPlay) {
  WriteGame({frontend_test::OneStepWin()});
  MakeUnreadable(folder.path() / "gfx.dat", folder.path());
  const FolderSnapshot before = Snapshot(folder.path());
  {
    AsAnotherUser other;
    OpenWindow();
    Click(form->playthegamebutton);
  }
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{"Can't read gfx.dat: File access denied.",
                                      "There are no levels to play: the graphics set names no level list."}));
  EXPECT_EQ(Visible(), frontend_test::kTitleScreen);
  EXPECT_EQ(Snapshot(folder.path()), before);
}

}  // namespace
}  // namespace badinput

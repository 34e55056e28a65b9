// Bad level lists: a missing one ends the game with its message before the
// window is shown; in the others, each line that names nothing gets no level
// number, and the game says so only when there is no level at all.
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
using frontend_test::OneStepWin;
using frontend_test::WindowTest;
using Texts = std::vector<std::string>;

// A level list with the level files it names, and what comes of it. Each
// level needs a number of sheep of its own, which tells it apart.
struct ListRow {
  const char* name;
  std::function<void(const GameFolder&)> write;  // the level files and levels.lst
  int levelCount;
  std::string password;    // typed before "&Play the Game"
  Texts boxes;             // after "&Play the Game"
  int sheepNeededOfLevel;  // of the level the password starts; 0: none starts
};

class LevelListRowTest : public WindowTest, public testing::WithParamInterface<ListRow> {};

TEST_P(LevelListRowTest, NumbersTheLinesThatNameALevelAndPlaysThem) {
  const ListRow& row = GetParam();
  folder.WriteGraphicsSet();
  row.write(folder);
  const FolderSnapshot before = Snapshot(folder.path());
  OpenWindow();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(session.Levels.LevelCount, row.levelCount);
  form->PasswordBox->setText(QString::fromStdString(row.password));
  Click(form->playthegamebutton);
  EXPECT_EQ(BoxTexts(), row.boxes);
  if (row.sheepNeededOfLevel == 0) {
    EXPECT_EQ(Visible(), frontend_test::kTitleScreen);
  } else {
    EXPECT_EQ(Visible(), frontend_test::kLevelIntroScreen);
    EXPECT_EQ(session.State.SheepNeeded, row.sheepNeededOfLevel);
  }
  EXPECT_EQ(Snapshot(folder.path()), before);
}

testing_support::LevelBuilder Level(int sheepNeeded) {
  return OneStepWin().Needed(static_cast<std::uint8_t>(sheepNeeded));
}

const std::string kLongName(40, 'n');
// As long as a file's name can be; the list's line goes on past the 255
// characters that a line keeps.
const std::string kLongestName = std::string(251, 'm') + ".lvl";

INSTANTIATE_TEST_SUITE_P(
    Rows, LevelListRowTest,
    testing::Values(
        ListRow{"Empty", [](const GameFolder& f) { f.WriteBytes("levels.lst", ""); }, 0, "PASSWORD",
                Texts{"There are no levels to play: no line of the level list levels.lst names a level file that "
                      "exists."},
                0},
        ListRow{"OnlyMissingNames",
                [](const GameFolder& f) {
                  f.WriteText("levels.lst", {"gone.lvl", "", "also gone.lvl"});
                },
                0, "PASSWORD",
                Texts{"There are no levels to play: no line of the level list levels.lst names a level file that "
                      "exists."},
                0},
        // The line after a missing name is level 2, reached with level 2's password.
        ListRow{"MissingNamesGetNoNumber",
                [](const GameFolder& f) {
                  Level(1).WriteTo(f.path() / "one.lvl");
                  Level(2).WriteTo(f.path() / "two.lvl");
                  f.WriteText("levels.lst", {"one.lvl", "gone.lvl", "", "two.lvl"});
                },
                2, "turnip", Texts{}, 2},
        ListRow{"OverAHundredLines",
                [](const GameFolder& f) {
                  std::vector<std::string> names;
                  for (int k = 1; k <= 150; ++k) {
                    names.push_back("l" + std::to_string(k) + ".lvl");
                    Level(k).WriteTo(f.path() / names.back());
                  }
                  f.WriteText("levels.lst", names);
                },
                100, "PIANO", Texts{}, 16},
        // Kept whole, so the file opened is the one the list names.
        ListRow{"NameOverThirtyCharacters",
                [](const GameFolder& f) {
                  Level(7).WriteTo(f.path() / kLongName);
                  f.WriteText("levels.lst", {kLongName});
                },
                1, "PASSWORD", Texts{}, 7},
        ListRow{"LineOverTwoHundredAndFiftyFiveCharacters",
                [](const GameFolder& f) {
                  Level(9).WriteTo(f.path() / kLongestName);
                  f.WriteText("levels.lst", {kLongestName + std::string(45, 'x')});
                },
                1, "PASSWORD", Texts{}, 9}),
    [](const testing::TestParamInfo<ListRow>& info) { return std::string(info.param.name); });

TEST_F(WindowTest, AMissingLevelListEndsTheGameWithItsMessageBeforeTheWindowIsShown) {
  folder.WriteGraphicsSet();
  EXPECT_EXIT(
      {
        testing_support::FakeMessageBoxes printing = FatalBoxes();
        frontend::TForm1 window(session, frontend::FormPlatform{printing, munchies, numnum, woolbix, snailz, {}});
        window.show();
      },
      testing::ExitedWithCode(0), FatalBoxPattern("Can't find levels.lst. Oh bugger."));
}

TEST_F(WindowTest, AListSavedAsUtf16IsToldItIsNoTextBeforeTheWindowIsShown) {
  folder.WriteGraphicsSet();
  folder.WriteLevels({OneStepWin()});
  std::string bytes = "\xFF\xFE";
  for (char c : std::string("level01.lvl\r\n")) bytes += std::string{c, '\0'};
  folder.WriteBytes("levels.lst", bytes);
  EXPECT_EXIT(
      {
        testing_support::FakeMessageBoxes printing = FatalBoxes();
        frontend::TForm1 window(session, frontend::FormPlatform{printing, munchies, numnum, woolbix, snailz, {}});
        window.show();
      },
      testing::ExitedWithCode(0),
      FatalBoxPattern("levels.lst is not a text file: it holds zero bytes, as a file saved as UTF-16 does. Save it "
                      "as plain text."));
}

}  // namespace
}  // namespace badinput

// Bad level files, met when a level is started: the level is refused with
// the reason, the game goes back to the title screen and another game can be
// started. The loader only reads, so the file stays as it was.
#include <gtest/gtest.h>

#include <QPushButton>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/badinput/FolderSnapshot.h"
#include "tests/support/WindowFixture.h"

namespace badinput {
namespace {

using frontend_test::GameFolder;
using frontend_test::OneStepWin;
using frontend_test::WindowTest;
using testing_support::LevelBuilder;
using Texts = std::vector<std::string>;

// `count` creatures of `code`, column by column from (x, 0).
LevelBuilder WithCreatures(LevelBuilder level, int x, int count, std::uint8_t code) {
  // 51 to a column: number 256 has i = 255 and lands at (x + 5, 0), which is (35, 0) for the
  // snails. The sheep row expects (24, 50), one cell earlier with i = 254, because another sheep
  // has been counted by then.
  for (int i = 0; i < count; ++i) level.Set(x + i / 51, i % 51, code);
  return level;
}

std::string Bytes(const LevelBuilder& level) { return level.bytes(); }

struct LevelFileRow {
  const char* name;
  // Must touch nothing but level01.lvl, which the test deletes and writes anew at the end.
  std::function<void(const GameFolder&)> spoil;  // of level01.lvl, after the start-up
  std::optional<std::string> message;            // none: the level plays
  // For a row that rests on a missing permission, which would not stop the super-user.
  bool readAsAnotherUser = false;
};

class LevelFileRowTest : public WindowTest, public testing::WithParamInterface<LevelFileRow> {};

TEST_P(LevelFileRowTest, IsRefusedWithItsReasonAndTheGameGoesOn) {
  const LevelFileRow& row = GetParam();
  // Three is a number the row that plays can look for afterwards, as proof that the level's own
  // count was read.
  WriteGame({OneStepWin().Needed(3)});
  OpenWindow();
  // The window is already open, so the damage is met when the level is started and not during
  // start-up.
  row.spoil(folder);
  // Taken after the damage, so a difference later on is the game's doing.
  const FolderSnapshot before = Snapshot(folder.path());
  {
    // Optional, so that the other user's access covers the click alone and ends with this block.
    // The snapshot that follows has to change permissions, which needs the owner's rights back.
    std::optional<AsAnotherUser> other;
    if (row.readAsAnotherUser) other.emplace();
    Click(form->playthegamebutton);
  }
  // Checked before the outcomes part, so it holds for a level that plays as well as for a refused
  // one.
  EXPECT_EQ(Snapshot(folder.path()), before);
  if (!row.message) {
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Visible(), frontend_test::kLevelIntroScreen);
    EXPECT_EQ(session.State.SheepNeeded, 3);
    return;
  }
  EXPECT_EQ(BoxTexts(), Texts{*row.message});
  EXPECT_EQ(Visible(), frontend_test::kTitleScreen);
  EXPECT_EQ(session.State.Running, 0);
  EXPECT_TRUE(woolbix.calls.empty());  // no intro was played
  // Mended, the level plays.
  std::filesystem::remove_all(folder.path() / "level01.lvl");
  // The old entry was removed first, whatever it was: a folder could not be written over, and an
  // unreadable file would keep its permissions.
  OneStepWin().WriteTo(folder.path() / "level01.lvl");
  PlayFromTitle();
  // Still the one box of the refusal; the mended level added none.
  EXPECT_EQ(boxes.shown.size(), 1u);
}

void Write(const GameFolder& f, const std::string& bytes) { f.WriteBytes("level01.lvl", bytes); }

// A whole level is 1 + 51 * 51 = 2602 bytes, so 2601 is one short. The long one carries 500 extra
// bytes of 11, itself no cell code, so a loader that checked them as cells would refuse the level.
INSTANTIATE_TEST_SUITE_P(
    Rows, LevelFileRowTest,
    testing::Values(
        LevelFileRow{"Empty", [](const GameFolder& f) { Write(f, ""); }, "Read beyond end of file."},
        LevelFileRow{"OneByteShort", [](const GameFolder& f) { Write(f, Bytes(OneStepWin()).substr(0, 2601)); },
                     "Read beyond end of file."},
        LevelFileRow{"Long",
                     [](const GameFolder& f) { Write(f, Bytes(OneStepWin().Needed(3)) + std::string(500, '\x0b')); },
                     std::nullopt},
        LevelFileRow{"CodeAboveTen", [](const GameFolder& f) { Write(f, Bytes(OneStepWin().Set(3, 7, 11))); },
                     "Level file level01.lvl: cell (3, 7) holds 11, which is no cell code (0 to 10)."},
        LevelFileRow{"CodeOf255", [](const GameFolder& f) { Write(f, Bytes(OneStepWin().Set(50, 50, 255))); },
                     "Level file level01.lvl: cell (50, 50) holds 255, which is no cell code (0 to 10)."},
        LevelFileRow{"TooManySheep",
                     [](const GameFolder& f) { Write(f, Bytes(WithCreatures(OneStepWin(), 20, 256, rules::Sheep))); },
                     "Level file level01.lvl: more than 255 sheep (the 256th at (24, 50))."},
        LevelFileRow{"TooManySnails",
                     [](const GameFolder& f) { Write(f, Bytes(WithCreatures(OneStepWin(), 30, 256, rules::Snail))); },
                     "Level file level01.lvl: more than 255 snails (the 256th at (35, 0))."},
        LevelFileRow{"ASheepWhereAnAbsentPlayerStarts",
                     [](const GameFolder& f) { Write(f, Bytes(LevelBuilder(1).Set(0, 1, rules::Sheep))); },
                     "Level file level01.lvl: no player cell, and the player's start (0, 1) holds a sheep."},
        LevelFileRow{"Unreadable", [](const GameFolder& f) { MakeUnreadable(f.path() / "level01.lvl", f.path()); },
                     "File access denied.", true},
        LevelFileRow{"ADirectory",
                     [](const GameFolder& f) {
                       // The file has to go first, as a folder cannot be made under a name that is
                       // taken.
                       std::filesystem::remove(f.path() / "level01.lvl");
                       std::filesystem::create_directory(f.path() / "level01.lvl");
                     },
                     "level01.lvl: it is a folder, not a file."},
        LevelFileRow{"GoneSinceTheStart",
                     [](const GameFolder& f) { std::filesystem::remove(f.path() / "level01.lvl"); },
                     "File not found."}),
    [](const testing::TestParamInfo<LevelFileRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace badinput

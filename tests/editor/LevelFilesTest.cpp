// Opening and saving: level files and level texts, the text's comments kept,
// and whatever a person may name instead of a level refused with a message,
// the level in the window left as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/editor/EditorFixture.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/TestFiles.h"

namespace editor_testing {

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

TEST_F(EditorTest, ALevelTextKeepsItsCommentsWhenSavedAgain) {
  LevelRows rows;
  rows.needed = 7;
  // The comments stand before the "needed" line, one of them a bare semicolon, and must come back
  // there unchanged.
  const std::string comments = "; My first farm\n;\n; by me\n";
  WriteFile(folder.path() / "farm.txt", comments + rows.Text());
  ASSERT_TRUE(window().OpenLevel(folder.path() / "farm.txt"));
  EXPECT_EQ(window().NeededBox()->value(), 7);

  // No cell is picked first: the click lays what the window starts with.
  Click({2, 2});  // a wall
  rows.at(2, 2) = '#';
  // FileName() is the path just opened, so this saves over the text that was read.
  ASSERT_TRUE(window().SaveLevel(window().FileName()));
  EXPECT_EQ(ReadFile(folder.path() / "farm.txt"), comments + rows.Text());
  // A level file has no room for them.
  ASSERT_TRUE(window().SaveLevel(folder.path() / "farm.lvl"));
  // Compiled() works from the rows alone, so the comments have no part in the expected bytes.
  EXPECT_EQ(ReadFile(folder.path() / "farm.lvl"), rows.Compiled());
}

TEST_F(EditorTest, ALevelFileOpensAsTheGameLoadsItAndSavesByteForByte) {
  // Two sheep are needed and one is there. That is a warning and not a fault, so opening and
  // saving must still show no message box.
  const testing_support::LevelBuilder level =
      testing_support::LevelBuilder(2).Box(0, 0, 50, 50).Set(4, 4, rules::Player).Set(6, 6, rules::Sheep);
  // Bytes after the level are never read by the game, and not kept.
  WriteFile(folder.path() / "a.lvl", level.bytes() + "tail");
  ASSERT_TRUE(window().OpenLevel(folder.path() / "a.lvl"));
  EXPECT_EQ(window().Level().bytes, level.bytes());
  ASSERT_TRUE(window().SaveLevel(folder.path() / "a.lvl"));
  EXPECT_EQ(ReadFile(folder.path() / "a.lvl"), level.bytes());
  EXPECT_TRUE(boxes.shown.empty());
}

struct BadLevel {
  const char* name;  // says what it is
  // Makes the bad file at the path it is given, inside the loop. An ASSERT in one of these lambdas
  // leaves the lambda alone, and the loop goes on.
  std::function<void(const std::filesystem::path&)> make;
  const char* told;  // a part of the message
};

TEST_F(EditorTest, WhatIsNoLevelIsRefusedWithAMessageAndTheLevelKept) {
  const BadLevel cases[] = {
      {"fifo.lvl", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "FIFO"},
      {"folder.lvl", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "folder"},
      {"loop.lvl", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p, p); }, ""},
      {"never-ending-device.lvl",
       [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }, ""},
      {"short.lvl", [](const std::filesystem::path& p) { WriteFile(p, std::string(2601, '\0')); }, "2601"},
      {"byte-no-cell.lvl",
       [](const std::filesystem::path& p) { WriteFile(p, testing_support::LevelBuilder().Set(3, 4, 11).bytes()); },
       "(3, 4)"},
      {"stray-character.txt",
       [](const std::filesystem::path& p) { WriteFile(p, "needed 1\n" + std::string(51, 'x') + "\n"); }, ":2:1:"},
      {"missing.lvl", [](const std::filesystem::path&) {}, "not found"},
  };
  // Makes the level differ from the blank one and marks it modified. Without this, a refused
  // opening that reset the window to a blank level would go unnoticed.
  Click({2, 2});
  const std::string before = window().Level().bytes;
  for (const BadLevel& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = folder.path() / c.name;
    c.make(file);
    // Cleared for each case, so that the count below is of this opening's messages and not of
    // those before it.
    boxes.shown.clear();
    EXPECT_FALSE(window().OpenLevel(file));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromLatin1(c.told))) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(window().Level().bytes, before);
    EXPECT_TRUE(window().isWindowModified());
  }
}

TEST_F(EditorTest, SavingOverWhatIsNoFileRefusesAndKeepsTheLevelUnsaved) {
  // A folder already has the name, so the save cannot put a file there. The folder must survive
  // the attempt.
  std::filesystem::create_directory(folder.path() / "folder.lvl");
  Click({2, 2});
  EXPECT_FALSE(window().SaveLevel(folder.path() / "folder.lvl"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "folder.lvl"));
  EXPECT_TRUE(window().isWindowModified());
  // The window had no file name before, and a save that fails must not give it the one that was
  // tried.
  EXPECT_TRUE(window().FileName().empty());
}

}  // namespace

}  // namespace editor_testing

namespace editor_testing {

namespace {

TEST_F(EditorTest, ASetThatCannotBeLoadedLeavesTheStandInTilesAndSaysWhy) {
  // The standard set's own lines, ended with LF alone, so that the line endings are what keeps the
  // set from loading.
  std::string lfOnly;
  for (const std::string& line : testing_support::GameFolder::StandardSetLines()) lfOnly += line + "\n";
  WriteFile(folder.path() / "lf.wbx", lfOnly);
  ASSERT_EQ(mkfifo((folder.path() / "fifo.wbx").c_str(), 0600), 0);
  const editor::TilePictures plain = editor::PlainTiles();
  // No file, a file with the wrong line endings, and a FIFO that must be refused without waiting
  // for a writer. Each gives one fault and the plain wall tile.
  for (const char* set : {"missing.wbx", "lf.wbx", "fifo.wbx"}) {
    SCOPED_TRACE(set);
    const editor::TilePictures tiles = editor::LoadTilePictures(set);
    ASSERT_EQ(tiles.faults.size(), 1u);
    EXPECT_EQ(tiles.tiles[rules::Wall], plain.tiles[rules::Wall]);
    // The window keeps the chosen name although the set does not load, and the check at the end
    // shows that no message box comes up for it.
    window().ChooseSet(set);
    EXPECT_EQ(window().SetFile(), set);
  }
  // A set whose one tile is missing keeps the others.
  std::filesystem::remove(folder.path() / "t7.bmp");
  // The set the fixture wrote, less one bitmap: the fault names the missing file, the snail falls
  // back to its plain tile, and the wall still has the set's colour.
  const editor::TilePictures tiles = editor::LoadTilePictures("gfx.dat");
  ASSERT_EQ(tiles.faults.size(), 1u);
  EXPECT_NE(tiles.faults[0].find("t7.bmp"), std::string::npos) << tiles.faults[0];
  EXPECT_EQ(tiles.tiles[rules::Snail], plain.tiles[rules::Snail]);
  EXPECT_EQ(tiles.tiles[rules::Wall].pixelColor(15, 15), testing_support::TileColour(rules::Wall));
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace

}  // namespace editor_testing

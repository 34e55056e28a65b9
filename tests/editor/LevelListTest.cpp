// The folder's level list in the editor: what the game makes of each line,
// and adding, ordering and removing levels, saved with CR LF.
#include <QTest>

#include "editor/LevelListFile.h"
#include "frontend/logic/LevelList.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/TestFiles.h"

namespace editor_testing {

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

struct RowCase {
  const char* name;
  // 0 for a line that gives no level.
  int level;
  const char* password;
  bool fault;
  const char* note;  // a part of it
};

TEST(LevelListRowsTest, EachLineGetsTheLevelAndPasswordTheGameGivesItOrWhyNot) {
  testing_support::TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  // The list holds bare names, which are looked up in the current folder. The old one is put back
  // at the end of the test.
  std::filesystem::current_path(dir.path());
  for (const char* name : {"a.lvl", "b.lvl", "c.lvl", "d.lvl", "e.lvl"}) WriteFile(dir.path() / name, "x");
  // Lines end here in CR LF, in LF alone and in CR alone, and Ctrl-Z ends the list. The literal is
  // split after \x1a because the "af" of "after" would otherwise be read as more hex digits.
  const std::vector<editor::ListEntry> entries = editor::ReadListEntries(
      "a.lvl\r\ngone.lvl\r\n\r\nb.lvl\nc.lvl\r\nD.LVL\re.lvl\x1a"
      "after.lvl\r\n");
  // Lines that give no level use up no number: a.lvl is 1 and D.LVL, six lines down, is 2. One LF
  // alone spoils two lines, its own and the next. The password goes with the level number, not
  // with the line.
  const RowCase expected[] = {
      {"a.lvl", 1, "", false, ""},
      {"gone.lvl", 0, "", true, "no file of this name"},
      {"", 0, "", false, "empty line"},
      {"b.lvl", 0, "", true, "ends in LF alone"},
      {"c.lvl", 0, "", true, "the line before ends in LF alone"},
      {"D.LVL", 2, "TURNIP", false, ""},  // found without regard to case, as the game finds it
      {"e.lvl", 3, "OTTER", false, ""},
  };
  const std::vector<editor::ListRow> rows = editor::DescribeList(entries);
  ASSERT_EQ(rows.size(), std::size(expected)) << "nothing after the Ctrl-Z";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(rows[i].name, expected[i].name);
    EXPECT_EQ(rows[i].level, expected[i].level);
    EXPECT_EQ(rows[i].password, expected[i].password);
    EXPECT_EQ(rows[i].fault, expected[i].fault);
    EXPECT_NE(rows[i].note.find(expected[i].note), std::string::npos) << rows[i].note;
  }
  // Writing keeps the faulty and empty lines but ends each with CR LF; the Ctrl-Z and what
  // followed it are gone.
  EXPECT_EQ(editor::ListBytes(entries), "a.lvl\r\ngone.lvl\r\n\r\nb.lvl\r\nc.lvl\r\nD.LVL\r\ne.lvl\r\n");
  std::filesystem::current_path(before);
}

class LevelListPanelTest : public EditorTest {
 protected:
  // The window was made before this set was written, so the set is chosen again to have its list
  // read.
  LevelListPanelTest() {
    folder.WriteGoodSet();  // levels.lst: level01.lvl, level02.lvl
    window().ChooseSet("gfx.dat");
  }
  editor::LevelListPanel& list() { return *window().LevelList(); }
  // Compares the whole text, so the & of the shortcut must be given too.
  QPushButton* Button(const char* text) {
    for (QPushButton* b : list().findChildren<QPushButton*>())
      if (b->text() == QString::fromLatin1(text)) return b;
    ADD_FAILURE() << text;
    return nullptr;
  }
};

TEST_F(LevelListPanelTest, TheLevelIsAddedOrderedAndTheListSavedWithCrLf) {
  ASSERT_EQ(list().Rows().size(), 2u);
  Click({3, 3});
  // Saved first, so that the level has a file name for the list to take.
  ASSERT_TRUE(window().SaveLevel(folder.path() / "mine.lvl"));
  QTest::mouseClick(Button("&Add this level"), Qt::LeftButton);
  ASSERT_EQ(list().Rows().size(), 3u);
  EXPECT_EQ(list().Rows()[2].name, "mine.lvl") << "named within the folder";
  EXPECT_EQ(list().Rows()[2].password, "OTTER");
  EXPECT_EQ(list().Table()->item(2, 2)->text(), QStringLiteral("OTTER"));

  // level01, level02, mine becomes level01, mine, level02. The moved level is now the second and
  // takes the second level's password; removing row 0 then leaves mine, level02.
  QTest::mouseClick(Button("U&p"), Qt::LeftButton);  // the added row is picked
  EXPECT_EQ(list().Rows()[1].name, "mine.lvl");
  EXPECT_EQ(list().Rows()[1].password, "TURNIP");
  list().Table()->selectRow(0);
  QTest::mouseClick(Button("Re&move"), Qt::LeftButton);
  QTest::mouseClick(Button("Save the &list"), Qt::LeftButton);
  EXPECT_EQ(ReadFile(folder.path() / "levels.lst"), "mine.lvl\r\nlevel02.lvl\r\n");
  EXPECT_FALSE(list().Modified());

  // The saved file is read back with the game's own reader, whose LevelList has the first level at
  // index 1.
  frontend::GameLevels levels;
  frontend::ReadLevelList(levels, "levels.lst");
  EXPECT_EQ(levels.LevelCount, 2);
  EXPECT_EQ(levels.LevelList[1], "mine.lvl");
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LevelListPanelTest, ALineEndingInLfAloneIsMarkedAndSavingMendsIt) {
  WriteFile(folder.path() / "levels.lst", "level01.lvl\nlevel02.lvl\r\n");
  // The constructor has already read the good list, so choosing the set again is what brings in
  // the changed file.
  window().ChooseSet("gfx.dat");
  ASSERT_EQ(list().Rows().size(), 2u);
  EXPECT_TRUE(list().Rows()[0].fault);
  EXPECT_EQ(list().Table()->item(0, 0)->text(), QStringLiteral("-"));
  list().Save();
  EXPECT_EQ(ReadFile(folder.path() / "levels.lst"), "level01.lvl\r\nlevel02.lvl\r\n");
  // Saving also describes the rows anew: with the first line mended, the second counts as level 2.
  EXPECT_EQ(list().Rows()[1].level, 2);
}

}  // namespace

}  // namespace editor_testing

// Browsing: which files are offered, and how the three lists follow each other.
#include <cerrno>
#include <filesystem>

#include <QRegularExpression>

#include "tests/support/ManagerFixture.h"

namespace manager_testing {

namespace {

using testing_support::WriteFile;

// The texts of the directory tree, one per row, indented by depth.
QStringList TreeRows(const QAbstractItemModel* model, const QModelIndex& parent = {}, int depth = 0) {
  QStringList rows;
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex index = model->index(row, 0, parent);
    rows.append(QString(depth * 2, ' ') + index.data().toString());
    rows += TreeRows(model, index, depth + 1);
  }
  return rows;
}

TEST_F(ManagerTest, OnlyGraphicsSetFilesAreOfferedWhateverTheirCase) {
  for (const char* name : {"a.wbx", "B.WBX", "c.Wbx", "notes.txt", "set.wbx.bak", "wbx", ".hidden.wbx", "gfx.dat"})
    WriteFile(start / name, "x\r\n");
  std::filesystem::create_directory(start / "folder.wbx");
  Open();
  EXPECT_EQ(Offered(), (QStringList{"a.wbx", "B.WBX", "c.Wbx"}));
}

// A set from the old platform names its file in code page 1252, and a folder
// may be named so too: neither is UTF-8, and both are used as the bytes they
// are, shown readably.
TEST_F(ManagerTest, NamesThatAreNotUtf8AreListedShownReadablyAndInstalled) {
  const std::filesystem::path folder = temp.path() / "d\xe9part";
  std::filesystem::create_directory(folder);
  WriteFile(folder / "gfx.dat", kSetInUse);
  WriteFile(folder / "W\xe4LL.wbx", "Wall set\r\nlevels.lst\r\n");
  OpenIn(folder);
  EXPECT_EQ(form->currentdescription->text(), QStringLiteral("Set in use"));
  EXPECT_EQ(Offered(), QStringList{QString::fromUtf8("W\u00e4LL.wbx")});
  Pick(QString::fromUtf8("W\u00e4LL.wbx"));
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("Wall set"));
  ClickUseIt();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(testing_support::ReadFile(folder / "gfx.dat"), "Wall set\r\nlevels.lst\r\n");
}

// Browsed into from its parent, such a folder is entered by its bytes, and
// the tree shows its name readably on the way down too.
TEST_F(ManagerTest, AFolderNamedNotInUtf8IsBrowsedInto) {
  const std::filesystem::path folder = start / "R\xe4ume";
  std::filesystem::create_directory(folder);
  WriteFile(folder / "inner.wbx", "Inner set\r\n");
  Open();
  const QString shown = QString::fromUtf8("R\u00e4ume");
  OpenDirectory(shown);
  EXPECT_EQ(std::filesystem::current_path(), folder);
  EXPECT_EQ(form->directories->DirectoryPath(), folder.string());
  EXPECT_EQ(form->directories->currentIndex().data().toString(), shown);
  EXPECT_EQ(Offered(), QStringList{"inner.wbx"});
  Pick("inner.wbx");
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("Inner set"));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ManagerTest, OpeningADirectoryListsItsSetsWithNothingPicked) {
  WriteFile(start / "top.wbx", "Top set\r\n");
  std::filesystem::create_directories(start / "sub" / "deeper");
  std::filesystem::create_directory(start / "sibling");
  WriteFile(start / "sub" / "inner.wbx", "Inner set\r\n");
  Open();
  Pick("top.wbx");
  ASSERT_EQ(form->filedescription->text(), QStringLiteral("Top set"));

  OpenDirectory("sub");
  const QString sub = QString::fromStdString((start / "sub").string());
  EXPECT_EQ(form->directories->Directory(), sub);
  EXPECT_EQ(form->files->Directory(), sub);
  EXPECT_EQ(std::filesystem::current_path(), start / "sub");
  EXPECT_EQ(Offered(), QStringList{"inner.wbx"});
  EXPECT_EQ(form->files->FileName(), QString());
  EXPECT_EQ(form->filedescription->text(), QString());
  // The tree goes from the drive's root down to the current directory, one
  // level a row, and shows what lies below it; nothing beside the way down.
  const QStringList rows = TreeRows(form->directories->model());
  ASSERT_GE(rows.size(), 4);
  EXPECT_EQ(rows.first(), form->directories->Drive());
  for (int row = 0; row < rows.size(); ++row)
    EXPECT_EQ(rows[row].indexOf(QRegularExpression("\\S")), 2 * row) << rows[row].toStdString();
  QStringList lastThree;
  for (const QString& row : rows.mid(rows.size() - 3)) lastThree.append(row.trimmed());
  EXPECT_EQ(lastThree, (QStringList{"start", "sub", "deeper"}));
  EXPECT_EQ(form->directories->currentIndex().data().toString(), QStringLiteral("sub"));

  Pick("inner.wbx");
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("Inner set"));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ManagerTest, PointingTheFileListAtItsOwnDirectoryChangesNothing) {
  WriteFile(start / "a.wbx", "A set\r\n");
  Open();
  Pick("a.wbx");
  form->directoriesChange();
  form->drivesChange();  // the same drive: the directory list does not move
  EXPECT_EQ(form->files->FileName(), QString::fromStdString(Start("a.wbx")));
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("A set"));
}

TEST_F(ManagerTest, EachDriveKeepsItsOwnCurrentDirectory) {
  // Another drive is a folder offered in the drive list as its root.
  const auto other = temp.path() / "other drive";
  std::filesystem::create_directory(other);
  WriteFile(other / "far.wbx", "Far set\r\n");
  std::filesystem::create_directory(start / "sub");
  WriteFile(start / "sub" / "near.wbx", "Near set\r\n");
  Open();
  const QString here = form->drives->Drive();
  OpenDirectory("sub");
  Pick("near.wbx");

  form->drives->addItem(QStringLiteral("other"), QString::fromStdString(other.string()));
  form->drives->setCurrentIndex(form->drives->count() - 1);
  EXPECT_EQ(form->directories->Drive(), QString::fromStdString(other.string()));
  EXPECT_EQ(form->directories->Directory(), QString::fromStdString(other.string()));
  EXPECT_EQ(Offered(), QStringList{"far.wbx"});
  EXPECT_EQ(form->filedescription->text(), QString());

  form->drives->setCurrentIndex(form->drives->findData(here));
  EXPECT_EQ(form->directories->Directory(), QString::fromStdString((start / "sub").string()));
  EXPECT_EQ(Offered(), QStringList{"near.wbx"});
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ManagerTest, ADirectoryThatCannotBeEnteredIsReportedAndTheListsStay) {
  WriteFile(start / "a.wbx", "A set\r\n");
  Open();
  Pick("a.wbx");
  form->directories->OnOpen((start / "gone").string());
  EXPECT_EQ(boxes.shown, std::vector<Box>{ErrorBox("File not found.")});
  EXPECT_EQ(form->directories->Directory(), QString::fromStdString(start.string()));
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("A set"));

  // One that exists but that the system will not enter.
  std::filesystem::create_directory(start / "shut");
  sys.failChdir = EACCES;
  boxes.shown.clear();
  form->directories->OnOpen((start / "shut").string());
  EXPECT_EQ(boxes.shown, std::vector<Box>{ErrorBox("File access denied.")});
  EXPECT_EQ(form->directories->Directory(), QString::fromStdString(start.string()));
  EXPECT_EQ(std::filesystem::current_path(), start);
}

QStringList DrivesOffered(const woolart::DriveList& list) {
  QStringList roots;
  for (int i = 0; i < list.count(); ++i) roots.append(list.itemData(i).toString());
  return roots;
}

TEST_F(ManagerTest, TheDriveListOffersTheMountedFileSystemsTheRootAndTheStartDrive) {
  Open();
  const QStringList offered = DrivesOffered(*form->drives);
  for (const QString& drive : woolart::MountedDrives()) EXPECT_TRUE(offered.contains(drive)) << drive.toStdString();
  EXPECT_TRUE(offered.contains(QStringLiteral("/")));
  const QString startDrive = woolart::DriveOf(QString::fromStdString(start.string()));
  EXPECT_TRUE(offered.contains(startDrive));
  EXPECT_EQ(form->drives->Drive(), startDrive);
}

// A mount table that lists neither, as in a chroot, and one that lists both.
TEST(DriveListTest, TheRootAndTheStartDriveAreOfferedOnceWhateverTheMountTableSays) {
  const QString start = QStringLiteral("/srv/games");
  EXPECT_EQ(woolart::OfferedDrives({}, start), (QStringList{QStringLiteral("/"), start}));
  EXPECT_EQ(woolart::OfferedDrives({start, QStringLiteral("/boot"), QStringLiteral("/")}, start),
            (QStringList{QStringLiteral("/"), QStringLiteral("/boot"), start}));
}

}  // namespace

}  // namespace manager_testing

// "&Use it": the picked set becomes gfx.dat in the start directory, whole, or
// gfx.dat stays as it was.
#include <limits.h>
#include <sys/stat.h>

#include <QTest>

#include "tests/support/ManagerFixture.h"
#include "tests/support/TestFiles.h"

namespace manager_testing {

namespace {

using testing_support::FaultySysCalls;
using testing_support::ReadFile;
using testing_support::WriteFile;

const std::string kOldSet = "Old set\r\nlevels.lst\r\nold tiles\r\n";

class InstallTest : public ManagerTest {
 protected:
  // A start directory holding the set in use, and a set to install.
  void SetUpSets(const std::string& newSet) {
    WriteFile(start / "gfx.dat", kOldSet);
    ::chmod((start / "gfx.dat").c_str(), 0640);
    WriteFile(start / "new.wbx", newSet);
  }

  // The report of a failed install: it names gfx.dat and the cause.
  std::string CantWrite(const char* cause) const { return "Can't write " + Start("gfx.dat") + ": " + cause + "."; }

  // Nothing written, nothing left behind, and the labels as they were.
  void ExpectNothingChanged() {
    EXPECT_EQ(ReadFile(start / "gfx.dat"), kOldSet);
    EXPECT_EQ(EntriesOf(start), (std::vector<std::string>{"gfx.dat", "new.wbx"}));
    EXPECT_EQ(form->currentdescription->text(), QStringLiteral("Old set"));
  }
};

TEST_F(InstallTest, CopiesEveryByteIntoTheStartDirectoryNotTheBrowsedOne) {
  WriteFile(start / "gfx.dat", kOldSet);
  ::chmod((start / "gfx.dat").c_str(), 0640);
  std::filesystem::create_directory(start / "sets");
  // Longer than one read, and with bytes after the end mark of the text.
  const std::string bytes = "Night set\r\nlevels.lst\r\n" + std::string(6000, 'n') + "\x1a after the end mark " +
                            std::string(1, '\0') + "\xff\r\n";
  WriteFile(start / "sets" / "night.wbx", bytes);
  Open();
  OpenDirectory("sets");
  Pick("night.wbx");
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // The accelerator presses the button as a click would, a moment later.
  QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->currentdescription->text() == QStringLiteral("Night set"); }));

  EXPECT_TRUE(ReadFile(start / "gfx.dat") == bytes);
  EXPECT_EQ(PermissionsOf(start / "gfx.dat"), 0640u);
  EXPECT_EQ(EntriesOf(start), (std::vector<std::string>{"gfx.dat", "sets"}));
  EXPECT_EQ(EntriesOf(start / "sets"), std::vector<std::string>{"night.wbx"});
  EXPECT_EQ(form->currentdescription->text(), QStringLiteral("Night set"));
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("Night set"));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(InstallTest, NothingPickedOrAPickGoneDoesNothing) {
  SetUpSets("New set\r\n");
  Open();
  ClickUseIt();
  ExpectNothingChanged();

  Pick("new.wbx");
  std::filesystem::rename(start / "new.wbx", temp.path() / "moved.wbx");
  ClickUseIt();
  EXPECT_EQ(ReadFile(start / "gfx.dat"), kOldSet);
  EXPECT_EQ(form->currentdescription->text(), QStringLiteral("Old set"));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(InstallTest, AReadOnlySetIsInstalled) {
  SetUpSets("Read-only set\r\n");
  ::chmod((start / "new.wbx").c_str(), 0444);
  ASSERT_EQ(PermissionsOf(start / "new.wbx") & 0222, 0u);
  sys.enforceWriteBits = true;
  Open();
  Pick("new.wbx");
  ClickUseIt();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(ReadFile(start / "gfx.dat"), "Read-only set\r\n");
  EXPECT_EQ(form->currentdescription->text(), QStringLiteral("Read-only set"));
}

TEST_F(InstallTest, AnEmptySetIsRefused) {
  SetUpSets("");
  Open();
  Pick("new.wbx");
  ClickUseIt();
  EXPECT_EQ(boxes.shown, std::vector<Box>{ErrorBox("The graphics set file new.wbx is empty and was not installed.")});
  ExpectNothingChanged();
}

TEST_F(InstallTest, AReadOnlyGfxDatIsRefusedAndKept) {
  SetUpSets("New set\r\n");
  ::chmod((start / "gfx.dat").c_str(), 0444);
  ASSERT_EQ(PermissionsOf(start / "gfx.dat") & 0222, 0u);
  Open();
  Pick("new.wbx");
  ClickUseIt();
  EXPECT_EQ(boxes.shown, std::vector<Box>{ErrorBox(CantWrite("File access denied").c_str())});
  EXPECT_TRUE(sys.created.empty());
  EXPECT_TRUE(sys.renamedTo.empty());
  EXPECT_EQ(PermissionsOf(start / "gfx.dat"), 0444u);
  ExpectNothingChanged();
}

TEST_F(InstallTest, AFailureOnTheWayLeavesTheOldGfxDatWhole) {
  struct Case {
    const char* what;
    void (*breakIt)(FaultySysCalls&);
    const char* report;
  };
  const Case cases[] = {
      {"the new file cannot be created", [](FaultySysCalls& s) { s.failCreate = EACCES; }, "File access denied"},
      {"a write that falls short", [](FaultySysCalls& s) { s.shortWrite = true; }, "Disk full"},
      {"the bytes cannot be forced to the disk", [](FaultySysCalls& s) { s.failFsync = EIO; }, "I/O error 162"},
      {"closing the new file fails", [](FaultySysCalls& s) { s.failCloseOfCreated = ENOSPC; }, "Disk full"},
      {"the rename fails", [](FaultySysCalls& s) { s.failRename = EBUSY; }, "I/O error 1016"},
  };
  SetUpSets("New set\r\nlevels.lst\r\n");
  Open();
  Pick("new.wbx");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sys = FaultySysCalls();
    c.breakIt(sys);
    boxes.shown.clear();
    ClickUseIt();
    EXPECT_EQ(boxes.shown, std::vector<Box>{ErrorBox(CantWrite(c.report).c_str())});
    EXPECT_EQ(PermissionsOf(start / "gfx.dat"), 0640u);
    ExpectNothingChanged();
  }
  sys = FaultySysCalls();
  ClickUseIt();
  EXPECT_EQ(ReadFile(start / "gfx.dat"), "New set\r\nlevels.lst\r\n");
}

// A file size limit for real (ulimit -f), the manager ignoring SIGXFSZ as
// its main has it: the copy fails part of the way through, and the limit is
// told for what it is, not as a full disk.
TEST_F(InstallTest, AFileSizeLimitLeavesTheOldGfxDatWholeAndIsToldAsSuch) {
  SetUpSets("New set\r\n" + std::string(4096, 'x'));
  Open();
  Pick("new.wbx");
  {
    const testing_support::FileSizeLimit limit(100);
    ASSERT_TRUE(limit.Holds());
    ClickUseIt();
  }

  EXPECT_EQ(boxes.shown, std::vector<Box>{ErrorBox(CantWrite("File too large").c_str())});
  ExpectNothingChanged();
}

// gfx.dat could be read, yet "&Use it" said "Invalid filename.": the path of
// the copy beside it was over the system's limit. Deeper, gfx.dat's own
// path is, and the boxes said only "Invalid filename.", naming nothing.
TEST_F(InstallTest, AStartDirectoryNearThePathLimitInstallsAndOneOverItIsToldByName) {
  const std::string near = testing_support::DeepFolder(start, PATH_MAX - 12);
  WriteFile(near + "/gfx.dat", kOldSet);
  WriteFile(near + "/new.wbx", "New set\r\n");
  OpenIn(near);
  Pick("new.wbx");
  ClickUseIt();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(ReadFile(near + "/gfx.dat"), "New set\r\n");
  EXPECT_EQ(EntriesOf(near), (std::vector<std::string>{"gfx.dat", "new.wbx"}));

  std::filesystem::create_directory(temp.path() / "o");
  const std::string over = testing_support::DeepFolder(temp.path() / "o", PATH_MAX - 4);
  const std::string gfxDat = over + "/gfx.dat";
  ASSERT_GE(gfxDat.size(), static_cast<std::size_t>(PATH_MAX));
  std::filesystem::current_path(over);
  WriteFile("gfx.dat", kOldSet);
  boxes.shown.clear();
  OpenIn(over);
  EXPECT_EQ(boxes.shown, std::vector<Box>{ErrorBox((gfxDat + ": the path is too long.").c_str())});
  // A set from a folder of an ordinary depth.
  std::filesystem::create_directory(temp.path() / "sets");
  WriteFile(temp.path() / "sets" / "new.wbx", "New set\r\n");
  form->directories->SetDirectory(QString::fromStdString((temp.path() / "sets").string()));
  boxes.shown.clear();
  Pick("new.wbx");
  ClickUseIt();
  EXPECT_EQ(boxes.shown, std::vector<Box>{ErrorBox(("Can't write " + gfxDat + ": the path is too long.").c_str())});
  std::filesystem::current_path(over);
  EXPECT_EQ(ReadFile("gfx.dat"), kOldSet);
}

// Writing through the link would overwrite the set it leads to.
TEST_F(InstallTest, AGfxDatThatIsALinkIsReplacedAndTheSetItLedToKept) {
  std::filesystem::create_directory(temp.path() / "kept");
  WriteFile(temp.path() / "kept" / "night.wbx", kOldSet);
  ::chmod((temp.path() / "kept" / "night.wbx").c_str(), 0604);
  std::filesystem::remove(start / "gfx.dat");
  std::filesystem::create_symlink(temp.path() / "kept" / "night.wbx", start / "gfx.dat");
  WriteFile(start / "new.wbx", "Day set\r\n");
  Open();
  EXPECT_EQ(form->currentdescription->text(), QStringLiteral("Old set"));
  Pick("new.wbx");
  ClickUseIt();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(start / "gfx.dat")));
  EXPECT_EQ(ReadFile(start / "gfx.dat"), "Day set\r\n");
  EXPECT_EQ(PermissionsOf(start / "gfx.dat"), 0604u);
  EXPECT_EQ(ReadFile(temp.path() / "kept" / "night.wbx"), kOldSet);
  EXPECT_EQ(EntriesOf(temp.path() / "kept"), std::vector<std::string>{"night.wbx"});
}

// A folder from the old platform: the game finds its GFX.DAT, and so must
// the manager, reading and installing over that file under its own name.
TEST_F(InstallTest, AGfxDatNamedInAnotherCaseIsReadAndInstalledOver) {
  std::filesystem::remove(start / "gfx.dat");
  WriteFile(start / "GFX.DAT", kOldSet);
  WriteFile(start / "new.wbx", "New set\r\n");
  Open();
  EXPECT_EQ(form->currentdescription->text(), QStringLiteral("Old set"));
  EXPECT_TRUE(boxes.shown.empty());
  Pick("new.wbx");
  ClickUseIt();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(ReadFile(start / "GFX.DAT"), "New set\r\n");
  EXPECT_EQ(EntriesOf(start), (std::vector<std::string>{"GFX.DAT", "new.wbx"}));
}

}  // namespace

}  // namespace manager_testing

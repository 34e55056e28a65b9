// Before "&Use it" installs a set, the manager checks it as check-set does:
// a set the game cannot play as it should is refused with the cause unless
// the user installs it anyway; warnings are told, and do not stop it. And
// what the list and the preview show of the sets.
#include <QFont>
#include <QKeyEvent>
#include <QTest>

#include "tests/support/GameFolder.h"
#include "tests/support/ManagerFixture.h"

namespace manager_testing {

namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

std::string CrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

class CheckBeforeInstallTest : public ManagerTest {
 protected:
  // A game folder whose gfx.dat and good.wbx are the same set, one the game
  // plays without a fault.
  CheckBeforeInstallTest() {
    folder.WriteGoodSet();
    good = CrLf(testing_support::GameFolder::StandardSetLines());
    WriteFile(folder.path() / "good.wbx", good);
  }

  const std::filesystem::path& game() const { return folder.path(); }

  bool Marked(const QString& name) const {
    const QAbstractItemModel* model = form->files->model();
    for (int row = 0; row < model->rowCount(); ++row)
      if (model->index(row, 0).data().toString() == name)
        return model->index(row, 0).data(Qt::FontRole).value<QFont>().italic();
    ADD_FAILURE() << name.toStdString() << " is not offered";
    return false;
  }

  testing_support::GameFolder folder;
  std::string good;
};

TEST_F(CheckBeforeInstallTest, ASetWhoseLinesEndInLfAloneIsRefusedWithTheCauseUnlessInstalledAnyway) {
  std::string lf = good;
  std::erase(lf, '\r');
  WriteFile(game() / "lf.wbx", lf);
  OpenIn(game());
  Pick("lf.wbx");

  boxes.answer = false;
  ClickUseIt();
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].icon, platform::BoxIcon::Warning);
  EXPECT_TRUE(boxes.asked[0].text.contains(QStringLiteral("its lines end in LF alone")))
      << boxes.asked[0].text.toStdString();
  EXPECT_EQ(ReadFile(game() / "gfx.dat"), good) << "nothing installed";
  EXPECT_EQ(form->currentdescription->text(), QStringLiteral("Test set"));

  boxes.answer = true;
  ClickUseIt();
  EXPECT_EQ(boxes.asked.size(), 2u);
  EXPECT_EQ(ReadFile(game() / "gfx.dat"), lf) << "installed when told to";
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CheckBeforeInstallTest, AGoodSetInstallsWithoutAWordAndOneWithWarningsIsToldOfThem) {
  std::vector<std::string> lines = testing_support::GameFolder::StandardSetLines();
  lines.back() = "final.gif";  // a name the old game did not know, of a picture this one loads
  folder.WritePicture("final.gif", testing_support::TilePicture(0, 60, 40));
  WriteFile(game() / "warned.wbx", CrLf(lines));
  WriteFile(game() / "gfx.dat", "Old set\r\n");
  OpenIn(game());

  Pick("good.wbx");
  ClickUseIt();
  EXPECT_TRUE(boxes.asked.empty());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(ReadFile(game() / "gfx.dat"), good);

  Pick("warned.wbx");
  ClickUseIt();
  EXPECT_TRUE(boxes.asked.empty());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].icon, platform::BoxIcon::Information);
  EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("final.gif"))) << boxes.shown[0].text.toStdString();
  EXPECT_EQ(ReadFile(game() / "gfx.dat"), CrLf(lines));
}

TEST_F(CheckBeforeInstallTest, TheSetInUseIsMarkedAndTheListIsReadAgainOnF5) {
  WriteFile(game() / "other.wbx", "Other set\r\n");
  OpenIn(game());
  EXPECT_TRUE(Marked("good.wbx")) << "the same bytes as gfx.dat";
  EXPECT_FALSE(Marked("other.wbx"));
  Pick("other.wbx");

  WriteFile(game() / "new.wbx", "New set\r\n");
  EXPECT_FALSE(Offered().contains(QStringLiteral("new.wbx")));
  QTest::keyClick(form->files, Qt::Key_F5);
  EXPECT_TRUE(Offered().contains(QStringLiteral("new.wbx")));
  EXPECT_EQ(form->files->FileName().endsWith(QStringLiteral("other.wbx")), true) << "the pick kept";
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("Other set"));

  // Installed behind the manager's back, then back to the window.
  WriteFile(game() / "gfx.dat", "Other set\r\n");
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_TRUE(Marked("other.wbx"));
  EXPECT_FALSE(Marked("good.wbx"));

  std::filesystem::remove(game() / "other.wbx");
  form->RefreshFiles();
  EXPECT_TRUE(form->files->FileName().isEmpty()) << "the picked file is gone";
  EXPECT_EQ(form->filedescription->text(), QString());
}

TEST_F(CheckBeforeInstallTest, ThePreviewShowsThePickedSetsTiles) {
  WriteFile(game() / "bare.wbx", "No tiles\r\n");
  OpenIn(game());
  EXPECT_EQ(form->preview->TilesShown(), 0) << "nothing picked";
  Pick("good.wbx");
  EXPECT_EQ(form->preview->TilesShown(), 11);
  Pick("bare.wbx");
  EXPECT_EQ(form->preview->TilesShown(), 0);
}

}  // namespace

}  // namespace manager_testing

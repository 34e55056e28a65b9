// What the mouse and the keyboard do to the manager's pick and its button.
#include <QKeyEvent>
#include <QTest>

#include "tests/support/ManagerFixture.h"

namespace manager_testing {

namespace {

using testing_support::WriteFile;

class InputTest : public ManagerTest {
 protected:
  InputTest() {
    WriteFile(start / "a.wbx", "Set A\r\n");
    WriteFile(start / "b.wbx", "Set B\r\n");
  }
};

// Only reading the list again empties the pick; a click that lands on no
// entry, or a Ctrl+click, used to empty it and leave "&Use it" doing
// nothing without a word.
TEST_F(InputTest, TheManagersPickSurvivesClicksBelowTheListAndCtrlClicks) {
  Open();
  Pick("b.wbx");
  QWidget* viewport = form->files->viewport();
  const QPoint belowTheLast(20, viewport->height() - 4);
  ASSERT_FALSE(form->files->indexAt(belowTheLast).isValid());
  QTest::mouseClick(viewport, Qt::LeftButton, {}, belowTheLast);
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("Set B")) << "a click below the last entry";
  const QModelIndex b = form->files->currentIndex();
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, form->files->visualRect(b).center());
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("Set B")) << "a Ctrl+click on the pick";
  EXPECT_EQ(form->files->FileName(), QString::fromStdString(Start("b.wbx")));
  ClickUseIt();
  EXPECT_EQ(testing_support::ReadFile(start / "gfx.dat"), "Set B\r\n");

  // A Ctrl+click on another entry picks that one, as a plain click does.
  const QModelIndex a = form->files->model()->index(0, 0);
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, form->files->visualRect(a).center());
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("Set A"));
}

TEST_F(InputTest, EnterAndSpacePressTheFocusedButton) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    std::filesystem::remove(start / "gfx.dat");
    form.reset();
    Open();
    Pick("a.wbx");
    form->Button1->setFocus();
    QTest::keyClick(form->Button1, key);
    EXPECT_EQ(testing_support::ReadFile(start / "gfx.dat"), "Set A\r\n");
  }
}

}  // namespace

}  // namespace manager_testing

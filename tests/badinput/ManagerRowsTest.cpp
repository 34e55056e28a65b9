// A set file that cannot be read, for real: the manager tells so when it is
// picked and again when it is to be used, and gfx.dat is kept as it was.
// (The manager's other bad inputs are rows of its own install tests.)
#include <gtest/gtest.h>

#include "tests/badinput/FolderSnapshot.h"
#include "tests/support/ManagerFixture.h"

namespace badinput {
namespace {

using manager_testing::Box;
using manager_testing::ErrorBox;
using manager_testing::ManagerTest;

TEST_F(ManagerTest, AnUnreadableSetIsToldWhenPickedAndWhenUsedAndGfxDatIsKept) {
  testing_support::WriteFile(start / "good.wbx", "Good set\r\n");
  testing_support::WriteFile(start / "locked.wbx", "Locked set\r\n");
  MakeUnreadable(start / "locked.wbx", temp.path());
  const FolderSnapshot before = Snapshot(start);
  Open();
  Pick("good.wbx");
  {
    AsAnotherUser other;
    Pick("locked.wbx");
    ClickUseIt();
  }
  EXPECT_EQ(boxes.shown, (std::vector<Box>{ErrorBox("File access denied."), ErrorBox("File access denied.")}));
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("Good set"));
  EXPECT_EQ(form->currentdescription->text(), QStringLiteral("Set in use"));
  EXPECT_EQ(Snapshot(start), before);
}

}  // namespace
}  // namespace badinput

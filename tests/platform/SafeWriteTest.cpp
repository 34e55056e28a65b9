// What only the seam can show of a safe write: a name planted at the very
// temporary name it draws, an owner it cannot keep, and a file swapped for a
// link while it writes. The hostile paths every writer meets are rows of
// badinput/OutputPathRowsTest.cpp.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/SafeWrite.h"
#include "tests/support/FaultySysCalls.h"
#include "tests/support/LevelBuilder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

class SafeWriteTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(dir.path() / "victim");
    WriteFile(victim, "victim's bytes");
    WriteFile(out, "old");
  }
  testing_support::TempDir dir;
  std::string out = dir / "out";
  fs::path victim = dir.path() / "victim" / "file";
  testing_support::FaultySysCalls sys;
};

// The name of the first draw is taken by a link to a file elsewhere: the
// write neither follows it nor fails, it draws again.
TEST_F(SafeWriteTest, ALinkPlantedAtTheTemporaryNameIsPassedOverNotFollowed) {
  sys.draws = {0xab, 0xcd};
  fs::create_symlink(victim, dir / ".out.abababababababab.part");
  platform::WriteFileSafely(out, "new", {}, sys);
  EXPECT_EQ(sys.drawn, 2u);
  EXPECT_EQ(ReadFile(out), "new");
  EXPECT_EQ(ReadFile(victim), "victim's bytes");
  EXPECT_TRUE(fs::is_symlink(dir / ".out.abababababababab.part"));
  EXPECT_FALSE(fs::exists(dir / ".out.cdcdcdcdcdcdcdcd.part"));
}

TEST_F(SafeWriteTest, EveryDrawTakenIsAFailureThatNamesTheFile) {
  sys.draws.assign(16, 0x11);
  fs::create_symlink(victim, dir / ".out.1111111111111111.part");
  try {
    platform::WriteFileSafely(out, "new", {}, sys);
    FAIL() << "written";
  } catch (const platform::WriteError& e) {
    EXPECT_EQ(e.fileName(), out);
  }
  EXPECT_EQ(ReadFile(out), "old");
  EXPECT_EQ(ReadFile(victim), "victim's bytes");
}

// A new copy would belong to whoever writes; the file itself keeps its owner.
TEST_F(SafeWriteTest, AnOwnerThatCannotBeKeptIsKeptByWritingInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file away needs the super-user";
  ASSERT_EQ(::chown(out.c_str(), 65534, 65534), 0);
  struct stat before {};
  ::lstat(out.c_str(), &before);
  sys.failChown = EPERM;
  platform::SafeWriter writer(out, {}, sys);
  EXPECT_EQ(writer.way(), platform::SafeWriter::Way::kInPlace);
  writer.Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("n"), 1));
  writer.Commit();
  struct stat after {};
  ::lstat(out.c_str(), &after);
  EXPECT_EQ(ReadFile(out), "n");
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, 65534u);
}

// Someone puts a link where the file was while the copy is made: the link is
// not replaced, and the copy goes.
TEST_F(SafeWriteTest, AFileSwappedForALinkWhileWrittenIsNotReplaced) {
  {
    platform::SafeWriter writer(out, {}, sys);
    writer.Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("new"), 3));
    fs::remove(out);
    fs::create_symlink(victim, out);
    EXPECT_THROW(writer.Commit(), platform::WriteError);
  }
  EXPECT_TRUE(fs::is_symlink(out));
  EXPECT_EQ(ReadFile(victim), "victim's bytes");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

}  // namespace

// What only the seam can show of a safe write: a name planted at the very
// temporary name it draws, an owner it cannot keep, and a file swapped for a
// link while it writes. The hostile paths every writer meets are rows of
// badinput/OutputPathRowsTest.cpp.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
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

// "Use it" said "Invalid filename." for a gfx.dat it had just read: the
// copy's name beside it made a path over the limit. From its folder, each
// step takes a short name.
TEST_F(SafeWriteTest, AFileNearThePathLimitIsWrittenThoughItsCopysPathWouldBeOver) {
  const std::string file = testing_support::DeepFolder(dir.path(), PATH_MAX - 12) + "/gfx.dat";
  ASSERT_LT(file.size(), static_cast<std::size_t>(PATH_MAX));
  WriteFile(file, "old set\r\n");
  platform::WriteFileSafely(file, "new set\r\n", {}, sys);
  EXPECT_EQ(ReadFile(file), "new set\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(file).parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SafeWriteTest, APathOverTheLimitIsRefusedByNameSayingSo) {
  const std::string file = testing_support::DeepFolder(dir.path(), PATH_MAX + 100) + "/gfx.dat";
  try {
    platform::WriteFileSafely(file, "new", {}, sys);
    FAIL() << "written";
  } catch (const platform::WriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Can't write " + file + ": the path is too long");
  }
}

// A compile, a render or an install killed on the way left its copy for
// good; the next write of the same output removes it, and nothing else.
TEST_F(SafeWriteTest, TheCopyAKilledWriterLeftIsRemovedByTheNextWriteAndNothingElse) {
  const auto aged = [&](const std::string& name, int seconds, bool folder = false) {
    const fs::path entry = dir.path() / name;
    if (folder) {
      fs::create_directory(entry);
    } else {
      WriteFile(entry, "part");
    }
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ::utimensat(AT_FDCWD, entry.c_str(), times, AT_SYMLINK_NOFOLLOW);
    return entry;
  };
  const fs::path stale = aged(".out.0123456789abcdef.part", 120);
  const std::vector<fs::path> kept = {
      aged(".out.fedcba9876543210.part", 0),      // a writer at work beside this one
      aged(".other.0123456789abcdef.part", 120),  // another output's
      aged(".out.0123456789ABCDEF.part", 120),      aged(".out.0123456789abcde.part", 120),
      aged(".out.0123456789abcdef.part.keep", 120), aged(".out.2222222222222222.part", 120, true),
  };
  fs::create_symlink(victim, dir / ".out.1111111111111111.part");
  timespec old[2];
  ::clock_gettime(CLOCK_REALTIME, &old[0]);
  old[0].tv_sec -= 120;
  old[1] = old[0];
  ::utimensat(AT_FDCWD, (dir / ".out.1111111111111111.part").c_str(), old, AT_SYMLINK_NOFOLLOW);

  platform::WriteFileSafely(out, "new", {}, sys);
  EXPECT_EQ(ReadFile(out), "new");
  EXPECT_FALSE(fs::exists(stale));
  for (const fs::path& entry : kept) EXPECT_TRUE(fs::exists(entry)) << entry;
  EXPECT_TRUE(fs::is_symlink(dir / ".out.1111111111111111.part"));
  EXPECT_EQ(ReadFile(victim), "victim's bytes");
}

}  // namespace

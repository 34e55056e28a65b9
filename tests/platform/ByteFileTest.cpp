/*
 * Checks ByteFile and ReadWholeFile against real files in a temporary folder, and against failures
 * injected through FaultySysCalls. Either way a failure has to surface as an IoError with the
 * matching code, which CodeOf turns into a number to compare. The injected faults stay set until
 * they are cleared, so a test that tries several in turn resets each before the next.
 */
#include <sys/stat.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/ByteFile.h"
#include "platform/IoError.h"
#include "tests/support/FaultySysCalls.h"
#include "tests/support/LevelBuilder.h"

namespace {

using platform::ByteFile;
using platform::IoError;
using platform::OpenMode;
using testing_support::FaultySysCalls;
using testing_support::TempDir;
using testing_support::WriteFile;

// Gives 0 when the action throws nothing, so an expected failure that does not happen shows up as
// a wrong code. Exceptions other than IoError pass through and fail the test.
int CodeOf(const auto& action) {
  try {
    action();
  } catch (const IoError& e) {
    return e.code();
  }
  return 0;
}

TEST(ByteFileTest, ReadsEveryByteThenReportsTheEnd) {
  TempDir dir;
  WriteFile(dir / "three", std::string("\x01\x02\xff", 3));
  ByteFile file(dir / "three", OpenMode::kRead);
  EXPECT_EQ(file.ReadByte(), 1);
  EXPECT_EQ(file.ReadByte(), 2);
  EXPECT_FALSE(file.Eof());
  // Bytes come back unsigned: 0xff is 255, not -1, and is not taken for the end.
  EXPECT_EQ(file.ReadByte(), 255);
  EXPECT_TRUE(file.Eof());
  EXPECT_EQ(CodeOf([&] { file.ReadByte(); }), platform::kReadBeyondEndOfFile);
  file.Close();
}

TEST(ByteFileTest, OpenFailuresCarryTheirCodeAndName) {
  TempDir dir;
  EXPECT_EQ(CodeOf([&] { ByteFile f(dir / "missing", OpenMode::kRead); }), platform::kFileNotFound);
  EXPECT_EQ(CodeOf([&] { ByteFile f("", OpenMode::kRead); }), platform::kFileNotFound);
  EXPECT_EQ(CodeOf([&] { ByteFile f(dir / "missing/deeper", OpenMode::kRead); }), platform::kFileNotFound);
  // A folder exists but cannot be opened for writing, so it is reported as denied, not as missing.
  EXPECT_EQ(CodeOf([&] { ByteFile f(dir.path().string(), OpenMode::kReadWrite); }), platform::kFileAccessDenied);
  try {
    ByteFile f(dir / "missing", OpenMode::kRead);
    FAIL();
  } catch (const IoError& e) {
    EXPECT_EQ(e.fileName(), dir / "missing");
  }
}

TEST(ByteFileTest, InjectedFailuresBecomeErrors) {
  TempDir dir;
  WriteFile(dir / "f", "abc");
  FaultySysCalls sys;
  sys.failOpen = EMFILE;
  EXPECT_EQ(CodeOf([&] { ByteFile f(dir / "f", OpenMode::kRead, sys); }), platform::kTooManyOpenFiles);
  sys.failOpen = 0;
  sys.failRead = EIO;
  EXPECT_EQ(CodeOf([&] { ByteFile(dir / "f", OpenMode::kRead, sys).ReadByte(); }), platform::kHardwareFailure);
  sys.failRead = 0;
  sys.shortWrite = true;
  const std::uint8_t bytes[] = {1, 2, 3};
  // A short write sets no errno, yet has to count as a full disk.
  EXPECT_EQ(CodeOf([&] { ByteFile(dir / "f", OpenMode::kReadWrite, sys).Write(bytes); }), platform::kDiskFull);
  sys.shortWrite = false;
  sys.failClose = EIO;
  EXPECT_EQ(CodeOf([&] { ByteFile(dir / "f", OpenMode::kRead, sys).Close(); }), platform::kHardwareFailure);
}

// The look at what was opened goes through the seam too, and a failure there
// closes what it opened.
TEST(ByteFileTest, AFailedLookAtWhatWasOpenedIsAnErrorAndClosesIt) {
  TempDir dir;
  WriteFile(dir / "f", "abc");
  FaultySysCalls sys;
  sys.failFstat = EIO;
  EXPECT_EQ(CodeOf([&] { ByteFile f(dir / "f", OpenMode::kRead, sys); }), platform::kHardwareFailure);
  // A constructor that throws gets no destructor call, so it has to close the descriptor itself.
  // The count runs on, hence 2 after the second failure.
  EXPECT_EQ(sys.closes, 1);
  sys.failFstat = 0;
  sys.failFcntl = EINVAL;
  EXPECT_EQ(CodeOf([&] { ByteFile f(dir / "f", OpenMode::kRead, sys); }), platform::kInvalidFilename);
  EXPECT_EQ(sys.closes, 2);
}

TEST(ByteFileTest, AWholeFileIsReadUpToItsLimitAndNoFurther) {
  TempDir dir;
  WriteFile(dir / "ten", std::string(10, 'x'));
  // The limit is inclusive: ten bytes pass with 10 and fail with 9.
  EXPECT_EQ(platform::ReadWholeFile(dir / "ten", platform::RealSysCalls(), 10), std::string(10, 'x'));
  try {
    platform::ReadWholeFile(dir / "ten", platform::RealSysCalls(), 9);
    FAIL();
  } catch (const IoError& e) {
    EXPECT_EQ(e.cause(), "it is larger than 9 bytes, more than any data file needs");
    EXPECT_EQ(e.fileName(), dir / "ten");
  }
}

TEST(ByteFileTest, WritesAndReadsBackLargeFiles) {
  TempDir dir;
  std::string bytes(10000, '\0');
  // As 7 is odd, each run of 256 bytes holds every value once, NUL and 0xff among them. Index 37,
  // for example, gives 259, stored as 3.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  {
    WriteFile(dir / "big", "");
    ByteFile out(dir / "big", OpenMode::kReadWrite);
    out.Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    out.Sync();
    out.Close();
  }
  EXPECT_EQ(platform::ReadWholeFile(dir / "big"), bytes);
}

TEST(ByteFileTest, ReadOnlyFileCanBeRead) {
  TempDir dir;
  WriteFile(dir / "ro", "x");
  ASSERT_EQ(::chmod((dir / "ro").c_str(), 0444), 0);
  struct stat info;
  ASSERT_EQ(::stat((dir / "ro").c_str(), &info), 0);
  // Makes sure that no write bit is left, or the read below would prove nothing about read-only
  // files.
  ASSERT_EQ(info.st_mode & 0222, 0u);
  EXPECT_EQ(platform::ReadWholeFile(dir / "ro"), "x");
}

}  // namespace

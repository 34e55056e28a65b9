#include <cerrno>

#include <gtest/gtest.h>

#include "platform/IoError.h"

namespace {

TEST(IoErrorTest, TextsOfTheCodes) {
  const std::pair<int, const char*> cases[] = {
      {2, "File not found"},     {3, "Invalid filename"},        {4, "Too many open files"},
      {5, "File access denied"}, {15, "Invalid drive"},          {100, "Read beyond end of file"},
      {101, "Disk full"},        {106, "Invalid numeric input"}, {162, "I/O error 162"},
      {1, "I/O error 1"},        {1028, "I/O error 1028"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(platform::IoErrorText(code), text) << code;
}

TEST(IoErrorTest, SystemErrorsMapToTheOldCodes) {
  const std::pair<int, int> cases[] = {
      {ENOENT, 2}, {ENOTDIR, 2}, {ENAMETOOLONG, 3}, {EMFILE, 4}, {ENFILE, 4},   {EACCES, 5},
      {EPERM, 5},  {EISDIR, 5},  {EROFS, 5},        {ENXIO, 15}, {ENOSPC, 101}, {EIO, 162},
  };
  for (const auto& [err, code] : cases) EXPECT_EQ(platform::IoCodeFromErrno(err), code) << err;
  // Anything else keeps its own number, so the report still tells causes apart.
  EXPECT_EQ(platform::IoErrorText(platform::IoCodeFromErrno(EBUSY)), "I/O error " + std::to_string(1000 + EBUSY));
}

TEST(IoErrorTest, CarriesCodeAndFileName) {
  const platform::IoError error(platform::kFileNotFound, "level01.lvl");
  EXPECT_EQ(error.code(), 2);
  EXPECT_EQ(error.fileName(), "level01.lvl");
  EXPECT_STREQ(error.what(), "File not found");
  EXPECT_EQ(platform::UserMessage(error), "File not found");
}

// Where the old code's text would send the user looking in the wrong place,
// the error names the file and says what it is.
TEST(IoErrorTest, CausesOfTheirOwnNameTheFile) {
  const std::pair<int, const char*> cases[] = {
      {ELOOP, "out.lvl: it is a link that leads round in a loop"},
      {EISDIR, "out.lvl: it is a folder, not a file"},
      {EFBIG, "out.lvl: File too large"},
      {ENAMETOOLONG, "out.lvl: the path is too long"},
  };
  for (const auto& [err, text] : cases) {
    const platform::IoError error = platform::ErrnoError(err, "out.lvl");
    EXPECT_STREQ(error.what(), text) << err;
    EXPECT_EQ(error.fileName(), "out.lvl");
  }
}

}  // namespace

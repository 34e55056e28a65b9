/*
 * Pins down the texts, codes and file names that errors carry to the user. A system errno becomes
 * an old code through IoCodeFromErrno, and IoErrorText turns that code into words; ErrnoError does
 * both at once, but puts a clearer cause in place of the words for some errors. UserMessage gives
 * the whole message and CauseText only the reason, for the program's own errors and for foreign
 * ones alike.
 */
#include <cerrno>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/IoError.h"
#include "platform/SafeWrite.h"

namespace {

TEST(IoErrorTest, TextsOfTheCodes) {
  // A code without words of its own falls back to "I/O error" and its number, as 162, 1 and 1028
  // do here.
  const std::pair<int, const char*> cases[] = {
      {2, "File not found"},     {3, "Invalid filename"},        {4, "Too many open files"},
      {5, "File access denied"}, {15, "Invalid drive"},          {100, "Read beyond end of file"},
      {101, "Disk full"},        {106, "Invalid numeric input"}, {162, "I/O error 162"},
      {1, "I/O error 1"},        {1028, "I/O error 1028"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(platform::IoErrorText(code), text) << code;
}

TEST(IoErrorTest, SystemErrorsMapToTheOldCodes) {
  // Several causes share one code: EACCES, EPERM, EISDIR and EROFS all become 5.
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
  // By its code alone EISDIR would read "File access denied" and ENAMETOOLONG "Invalid filename".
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

// Every error of ours answers the same questions, whatever words its message
// puts around them; anyone else's error is all cause.
TEST(ErrorTest, EachErrorCarriesItsMessageCodeFileAndCause) {
  struct Case {
    const char* name;
    // A function rather than a stored exception, as the cases throw different types and copying
    // one into a common base would slice it.
    std::function<void()> thrower;
    std::string message;
    int code;
    std::string fileName;
    std::string cause;
  };
  // The write case shows why message and cause are kept apart: "Can't write out.png: " belongs to
  // the message only, so a caller can put other words round the bare cause.
  const Case cases[] = {
      {"a message alone", [] { throw platform::Error("no sound"); }, "no sound", platform::kNoIoCode, "", "no sound"},
      {"an old code", [] { throw platform::IoError(platform::kDiskFull, "gfx.dat"); }, "Disk full", 101, "gfx.dat",
       "Disk full"},
      {"a cause of our own", [] { throw platform::ErrnoError(EISDIR, "level01.lvl"); },
       "level01.lvl: it is a folder, not a file", 5, "level01.lvl", "it is a folder, not a file"},
      {"a write", [] { throw platform::WriteError(platform::kFileAccessDenied, "out.png"); },
       "Can't write out.png: File access denied", 5, "out.png", "File access denied"},
      {"someone else's", [] { throw std::runtime_error("bad_alloc"); }, "bad_alloc", platform::kNoIoCode, "",
       "bad_alloc"},
  };
  for (const Case& c : cases) {
    try {
      c.thrower();
      // Reached only if nothing was thrown. It records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.name << ": nothing thrown";
    } catch (const std::exception& e) {
      EXPECT_EQ(platform::UserMessage(e), c.message) << c.name;
      EXPECT_EQ(platform::CauseText(e), c.cause) << c.name;
      // Null for an error that is not ours, such as the runtime_error. The checks below then stand
      // in kNoIoCode and an empty name, which is what that case expects.
      const auto* own = dynamic_cast<const platform::Error*>(&e);
      EXPECT_EQ(own != nullptr ? own->code() : platform::kNoIoCode, c.code) << c.name;
      EXPECT_EQ(own != nullptr ? own->fileName() : std::string(), c.fileName) << c.name;
    }
  }
}

}  // namespace

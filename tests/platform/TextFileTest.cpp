/*
 * Checks how text is split into lines, once from a string through TextLines and once from a file
 * through TextReader. One table of cases goes through both, so the two readers are held to the
 * same rules. The rest covers reading past the end, the first line of a file, the error for a
 * missing one, and how much of a huge file is read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ByteFile.h"
#include "platform/IoError.h"
#include "platform/TextFile.h"
#include "tests/support/FaultySysCalls.h"
#include "tests/support/LevelBuilder.h"

namespace {

// Eof is asked before each read, so empty input gives no lines rather than one empty line.
std::vector<std::string> LinesOf(const std::string& bytes) {
  platform::TextLines lines(bytes);
  std::vector<std::string> result;
  while (!lines.Eof()) result.push_back(lines.ReadLine());
  return result;
}

std::vector<std::string> LinesOfFile(const std::string& bytes) {
  testing_support::TempDir dir;
  testing_support::WriteFile(dir / "t.txt", bytes);
  platform::TextReader reader(dir / "t.txt");
  std::vector<std::string> result;
  while (!reader.Eof()) result.push_back(reader.ReadLine());
  reader.Close();
  return result;
}

struct LineCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(TextFileTest, LinesByTheOldRules) {
  const std::string longLine(300, 'x');
  // A CR ends a line and takes an LF right after it along; an LF by itself is text. Of the 300 x's
  // the first 255 are kept and the other 45 dropped, so the next line read is "next". After
  // "one\r\n\x1a" Eof already holds, so no empty line follows.
  const LineCase cases[] = {
      {"empty file", "", {}},
      {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
      {"CR alone", "one\rtwo\r", {"one", "two"}},
      {"last line unended", "one\r\ntwo", {"one", "two"}},
      {"LF alone stays in the line", "a\nb\r\nc", {"a\nb", "c"}},
      {"LF CR", "a\n\rb", {"a\n", "b"}},
      {"empty lines kept", "\r\n\r\nx\r\n", {"", "", "x"}},
      {"Ctrl-Z ends the file", "one\r\ntw\x1ao\r\nthree", {"one", "tw"}},
      {"Ctrl-Z at a line start", "one\r\n\x1a", {"one"}},
      {"nothing trimmed", "  spaced  \t\r\n", {"  spaced  \t"}},
      {"long lines cut at 255", longLine + "\r\nnext", {std::string(255, 'x'), "next"}},
      {"high bytes kept", "caf\xe9\r\n", {"caf\xe9"}},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(LinesOf(c.bytes), c.lines) << c.name;
    EXPECT_EQ(LinesOfFile(c.bytes), c.lines) << c.name << " (file)";
  }
}

TEST(TextFileTest, ReadingPastTheEndGivesEmptyLines) {
  platform::TextLines lines("only");
  EXPECT_EQ(lines.ReadLine(), "only");
  EXPECT_TRUE(lines.Eof());
  EXPECT_EQ(lines.ReadLine(), "");
}

TEST(TextFileTest, FirstLineAndMissingFile) {
  testing_support::TempDir dir;
  testing_support::WriteFile(dir / "set.wbx", "A night set\r\nlevels.lst\r\n");
  EXPECT_EQ(platform::ReadFirstLine(dir / "set.wbx"), "A night set");
  try {
    platform::ReadFirstLine(dir / "none.wbx");
    FAIL();
  } catch (const platform::IoError& e) {
    EXPECT_EQ(e.code(), platform::kFileNotFound);
  }
}

TEST(TextFileTest, AFileThatNeverEndsALineIsReadOnlyAsFarAsItIsUsed) {
  testing_support::TempDir dir;
  // Sparse: 4 GiB of no line end, on no disk.
  const std::string huge = dir / "huge.wbx";
  // The 300 x's come before the zero bytes that resize_file adds, so the cut at 255 falls among
  // them.
  testing_support::WriteFile(huge, std::string(300, 'x'));
  std::filesystem::resize_file(huge, std::uintmax_t{4} << 30);

  // The fake counts what is read, so that the test bounds the work without
  // timing it.
  testing_support::FaultySysCalls first;
  EXPECT_EQ(platform::ReadFirstLine(huge, first), std::string(255, 'x'));
  EXPECT_LE(first.bytesRead, 4096U) << "the description read on past what it shows";

  testing_support::FaultySysCalls lines;
  platform::TextReader reader(huge, lines);
  try {
    // Here the search for a line end runs into the size bound, and the reader throws instead of
    // handing back a cut line.
    reader.ReadLine();
    FAIL() << "a line past the bound of a data file was read";
  } catch (const platform::IoError& e) {
    EXPECT_EQ(e.code(), platform::kFileTooLarge);
    EXPECT_NE(std::string(e.what()).find("it is larger than 64 MB, more than any data file needs"), std::string::npos)
        << e.what();
  }
  EXPECT_LE(lines.bytesRead, platform::kMaxDataFileBytes + 4096);
}

}  // namespace

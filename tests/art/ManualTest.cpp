// A program's --help text and manual page, made from one source.
#include <gtest/gtest.h>

#include <string>

#include "tools/contentgen/Image.h"
#include "tools/contentgen/Manual.h"

namespace contentgen {
namespace {

// One source with the awkward cases: a paragraph longer than a line, a line that starts with a
// quote, a backslash, dashes, an option too long for its column, and a .part that belongs to the
// page alone.
constexpr char kSource[] =
    "# a comment\n"
    ".name frob\n"
    ".section 6\n"
    ".summary frobs the -widgets\n"
    ".usage frob [--help]\n"
    ".helppart DESCRIPTION\n"
    "One long first paragraph that runs on and on, well past the width of one line of a terminal, so it wraps.\n"
    "\n"
    "'quoted' at the start of a line, and C:\\path\n"
    ".helppart OPTIONS\n"
    ".item --help\n"
    "Show this help.\n"
    ".item --a-very-long-option NAME\n"
    "Set it.\n"
    ".part SEE ALSO\n"
    "woolbix(6)\n";

TEST(ManualTest, HelpShowsUsageSummaryAndTheHelpPartsWrappedToTheTerminal) {
  const std::string help = HelpText(ParseManual(kSource, "frob.manual"));
  EXPECT_TRUE(help.starts_with("usage: frob [--help]\n\nfrob - frobs the -widgets\n\nDescription:\nOne long"));
  // Item text starts at column 18, counted from 0: two spaces, the six characters of --help and
  // ten more spaces. The longer option runs past that column, so its text goes on the next line at
  // the same indent.
  EXPECT_NE(help.find("\n  --help          Show this help.\n"), std::string::npos) << help;
  EXPECT_NE(help.find("\n  --a-very-long-option NAME\n                  Set it.\n"), std::string::npos) << help;
  EXPECT_NE(help.find("wraps.\n\n'quoted'"), std::string::npos) << "paragraphs stay apart";
  EXPECT_EQ(help.find("SEE ALSO"), std::string::npos) << "a part for the page only";
  std::size_t from = 0;
  // The newline is not counted, so a line may hold 79 characters and still fit a terminal of 80
  // columns.
  for (std::size_t end; (end = help.find('\n', from)) != std::string::npos; from = end + 1)
    EXPECT_LE(end - from, 79U) << help.substr(from, end - from);
}

TEST(ManualTest, PageEscapesWhatRoffWouldMisread) {
  const std::string page = ManualPage(ParseManual(kSource, "frob.manual"), "1.2.3", "frob.manual");
  EXPECT_NE(page.find(".TH FROB 6 \"\" \"frob 1.2.3\" \"Games\"\n"), std::string::npos) << page;
  EXPECT_NE(page.find(".SH NAME\nfrob \\- frobs the \\-widgets\n"), std::string::npos) << page;
  // In roff a quote at the start of a line marks a request, so \& goes before it; \e prints a
  // backslash, where \p would be read as an escape.
  EXPECT_NE(page.find("\n.PP\n\\&'quoted' at the start of a line, and C:\\epath\n"), std::string::npos) << page;
  EXPECT_NE(page.find(".TP\n.B \\-\\-help\nShow this help.\n"), std::string::npos) << page;
  EXPECT_NE(page.find(".SH SEE ALSO\nwoolbix(6)\n"), std::string::npos) << page;
}

TEST(ManualTest, HeaderHoldsTheHelpAndTheVersionAsCStrings) {
  const std::string header = HelpHeader(ParseManual(kSource, "frob.manual"), "1.2.3", "frob.manual");
  // The header is C source, so the manual's single backslash must appear there doubled.
  EXPECT_NE(header.find("C:\\\\path"), std::string::npos) << header;
  EXPECT_NE(header.find("kVersion[] = \"frob 1.2.3\\n\""), std::string::npos) << header;
}

TEST(ManualTest, FaultsNameTheLine) {
  try {
    ParseManual(".name frob\n.sektion 6\n", "frob.manual");
    FAIL() << "an unknown directive was taken";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "frob.manual:2: unknown directive: .sektion 6");
  }
  EXPECT_THROW(ParseManual(".name frob\n.section 6\n", "frob.manual"), ContentError) << "no summary, no usage";
}

}  // namespace
}  // namespace contentgen

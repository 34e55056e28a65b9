/*
 * Checks the conversions between the bytes of data files and Qt strings, in both directions, and
 * that file names survive a round trip. Tables of pairs cover the mixed encodings on reading and
 * the replacement of unsupported characters on writing.
 */
#include "platform/qt/TextConversion.h"

#include <gtest/gtest.h>

namespace {

using platform::FromDataText;
using platform::ToDataText;

TEST(TextConversionTest, DataBytesBecomeTheTextsTheyWereWrittenAs) {
  // Valid UTF-8 is read as such and other bytes one by one: C3 A4 gives ä, and so does a lone E4.
  // Literals are split after an escape because the f and c that follow would count as further hex
  // digits.
  const struct {
    std::string bytes;
    QString text;
  } cases[] = {
      {"", ""},
      {"Mr Woolbix! 10 sheep", "Mr Woolbix! 10 sheep"},
      {"Sch\xE4"
       "fchen",
       QString::fromUtf8("Schäfchen")},  // old ANSI text
      {"Sch\xC3\xA4"
       "fchen",
       QString::fromUtf8("Schäfchen")},  // written here, in UTF-8
      {"\x80 5 \x93quoted\x94 \x85", QString::fromUtf8("€ 5 “quoted” …")},
      {"\x81\x8D\x8F\x90\x9D", QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
      {"\xFF\xC3", QString::fromUtf8("ÿÃ")},  // a UTF-8 lead byte cut short
      {std::string("a\0b", 3), QString::fromUtf16(u"a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromDataText(c.bytes), c.text) << c.bytes;
  }
}

TEST(TextConversionTest, TextsGoBackToTheOldCodePage) {
  // A character the code page lacks becomes one question mark, even when it takes two UTF-16 units
  // as the last case does.
  const struct {
    QString text;
    std::string bytes;
  } cases[] = {
      {"level1.lev", "level1.lev"},
      {QString::fromUtf8("Schäfchen €"),
       "Sch\xE4"
       "fchen \x80"},
      {QString::fromUtf8("“ÿ”"), "\x93\xFF\x94"},
      {QString::fromUtf8("羊"), "?"},
      {QString::fromUtf8("🐑!"), "?!"},  // one character outside the basic plane
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToDataText(c.text), c.bytes) << c.text.toStdString();
  }
  // Covers all 256 single bytes, including zero and those the code page leaves unassigned.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(ToDataText(FromDataText(one)), one) << byte;
  }
}

TEST(TextConversionTest, FileNamesKeepTheirBytes) {
  // Neither the UTF-8 bytes nor the backslash may be changed on the way through.
  for (const std::string name : {"gfx.dat",
                                 "sets/Sch\xC3\xA4"
                                 "fchen.wbx",
                                 "LEVELS\\ONE.LEV"}) {
    EXPECT_EQ(platform::ToFileName(platform::FromFileName(name)), name);
  }
}

}  // namespace

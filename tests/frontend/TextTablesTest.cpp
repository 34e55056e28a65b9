/*
 * Checks the button captions, completion messages and level passwords that FillTextTables puts in
 * place. Captions and messages are taken one at a time through an index that starts at a place
 * drawn with the clock and returns to the first entry after the last. Passwords are looked up by
 * level number.
 */
#include "frontend/logic/TextTables.h"

#include <gtest/gtest.h>

#include <set>

namespace frontend_test {
namespace {

using frontend::TextTables;

// Order matters here and in kCaptions: the tables count from 1, so index 1 is entry 0 of these
// lists.
const std::vector<std::string> kMessages = {"Cool! Onto the next level ..",
                                            "Level completed",
                                            "Another one bites the dust",
                                            "Ooga booga",
                                            "Kewl",
                                            "Groovy",
                                            "Wibble",
                                            "Nada nada woopdee",
                                            "Flink zoink baa"};
const std::vector<std::string> kCaptions = {
    "&OK",        "&Sorted",       "&Ibble",        "Duh .. d'&okay", "Ecke ecke &f'tang",
    "&Nanu nanu", "Bg&ar fnibble", "Tweet tweet&!", "&Zing",          "U&dder"};

// The clock stands still at clockMs, so the starting places depend on that value alone.
TextTables Filled(std::uint32_t clockMs) {
  platform::ManualClock clock(clockMs);
  platform::Generator random(clock);
  TextTables tables;
  frontend::FillTextTables(tables, random);
  return tables;
}

TEST(TextTablesTest, CaptionsAndMessagesGoRoundTheirTablesInOrderFromTheirStart) {
  for (std::uint32_t ms : {0u, 777u, 43'200'000u, 86'399'999u}) {
    SCOPED_TRACE(ms);
    TextTables tables = Filled(ms);
    ASSERT_EQ(tables.CaptionCount, 10);
    ASSERT_EQ(tables.MessageCount, 9);
    // Copied before the first take, since each take moves the index on.
    const int captionStart = tables.CaptionIndex;
    const int messageStart = tables.MessageIndex;
    // 25 takes pass the end of both tables twice. From a caption start of 10, the first take is
    // entry 9 and the second is (10 - 1 + 1) % 10 = 0.
    for (int i = 0; i < 25; ++i) {
      EXPECT_EQ(frontend::TakeButtonCaption(tables), kCaptions[static_cast<std::size_t>((captionStart - 1 + i) % 10)]);
      EXPECT_EQ(frontend::TakeCompletionMessage(tables),
                kMessages[static_cast<std::size_t>((messageStart - 1 + i) % 9)]);
    }
  }
}

TEST(TextTablesTest, TheStartsAreDrawnOverTheWholeTableFromTheClock) {
  std::set<int> captionStarts;
  std::set<int> messageStarts;
  // Steps of 172,800 ms give 500 times spread over one day. Comparing whole sets shows that each
  // start is reached and that none lies outside the table.
  for (std::uint32_t ms = 0; ms < 86'400'000u; ms += 86'400'000u / 500) {
    const TextTables tables = Filled(ms);
    captionStarts.insert(tables.CaptionIndex);
    messageStarts.insert(tables.MessageIndex);
  }
  EXPECT_EQ(captionStarts, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(messageStarts, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(TextTablesTest, PasswordsBelongToLevelsTwoToSixteen) {
  const TextTables tables = Filled(0);
  const std::vector<std::string> words = {"TURNIP",   "OTTER",      "YAK",      "EYEBROW",  "NEWT",
                                          "KIDNEY",   "PAPER CLIP", "SLIPPERS", "KERPLUNK", "LULU",
                                          "T-SHIRTS", "BOOM",       "TITTER",   "LLAMA",    "PIANO"};
  for (int level = 1; level <= 100; ++level) {
    SCOPED_TRACE(level);
    // Level 2 takes word 0 and level 16 word 14, the last. Level 1 and those from 17 to 100 must
    // have an empty entry.
    const std::string expected = level >= 2 && level <= 16 ? words[static_cast<std::size_t>(level - 2)] : "";
    EXPECT_EQ(tables.PasswordTable[level], expected);
  }
}

}  // namespace
}  // namespace frontend_test

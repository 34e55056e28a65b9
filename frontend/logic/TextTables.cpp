/*
 * Holds the fixed texts and hands out captions and messages in turn. FillTextTables must run
 * first: it copies the texts into tables used from index 1 and picks a random start in two of
 * them. From there each take moves one place on and wraps round, so a text comes back only after
 * the rest of its table.
 */
#include "frontend/logic/TextTables.h"

#include <array>
#include <string_view>

namespace frontend {

namespace {

constexpr std::array<std::string_view, 9> kCompletionMessages = {
    "Cool! Onto the next level ..",
    "Level completed",
    "Another one bites the dust",
    "Ooga booga",
    "Kewl",
    "Groovy",
    "Wibble",
    "Nada nada woopdee",
    "Flink zoink baa",
};

constexpr std::array<std::string_view, 10> kButtonCaptions = {
    "&OK",        "&Sorted",       "&Ibble",        "Duh .. d'&okay", "Ecke ecke &f'tang",
    "&Nanu nanu", "Bg&ar fnibble", "Tweet tweet&!", "&Zing",          "U&dder",
};

// The passwords of levels 2 to 16; level 1 needs none.
constexpr std::array<std::string_view, 15> kPasswords = {
    "TURNIP",   "OTTER", "YAK",      "EYEBROW", "NEWT",   "KIDNEY", "PAPER CLIP", "SLIPPERS",
    "KERPLUNK", "LULU",  "T-SHIRTS", "BOOM",    "TITTER", "LLAMA",  "PIANO",
};

// Returns the number of texts copied, not the last index used: 15 passwords stored from index 2
// end at 16. The table must have room for first plus the number of entries, less one.
template <typename Entries, int N>
std::int16_t FillFrom(rules::Table<std::string, N>& table, const Entries& entries, int first = 1) {
  int i = first;
  for (std::string_view text : entries) table[i++] = std::string(text);
  return static_cast<std::int16_t>(entries.size());
}

std::uint8_t RandomStart(platform::Generator& random, std::int16_t count) {
  random.SeedFromClock();
  // The added 1 turns a draw of 0 into the first index in use.
  return static_cast<std::uint8_t>(random.Random(static_cast<std::uint32_t>(count)) + 1);
}

// The index is taken by reference, so the caller's place in the table is kept for the next call.
std::string Take(const rules::Table<std::string, 30>& table, std::int16_t count, std::uint8_t& index) {
  std::string text = table[index];
  ++index;
  // With 10 captions, taking number 10 raises the index to 11, which goes back to 1.
  if (index > count) index = 1;
  return text;
}

}  // namespace

void FillTextTables(TextTables& t, platform::Generator& random) {
  t.MessageCount = FillFrom(t.CompletionMessages, kCompletionMessages);
  t.MessageIndex = RandomStart(random, t.MessageCount);
  t.CaptionCount = FillFrom(t.ButtonCaptions, kButtonCaptions);
  t.CaptionIndex = RandomStart(random, t.CaptionCount);
  // The fill below starts at index 2 and leaves this entry empty.
  t.PasswordTable[1].clear();
  FillFrom(t.PasswordTable, kPasswords, 2);
}

std::string TakeButtonCaption(TextTables& t) { return Take(t.ButtonCaptions, t.CaptionCount, t.CaptionIndex); }

std::string TakeCompletionMessage(TextTables& t) { return Take(t.CompletionMessages, t.MessageCount, t.MessageIndex); }

}  // namespace frontend

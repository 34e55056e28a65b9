// The texts built into the game: what the level end button says after a
// win, what the intro's button says, and the passwords of the levels.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Random.h"
#include "rules/Table.h"

namespace frontend {

struct TextTables {
  rules::Table<std::string, 30> CompletionMessages;
  std::int16_t MessageCount = 0;
  std::uint8_t MessageIndex = 0;  // the entry used next

  rules::Table<std::string, 30> ButtonCaptions;
  std::int16_t CaptionCount = 0;
  std::uint8_t CaptionIndex = 0;  // the entry used next

  // Entry k belongs to level k.
  rules::Table<std::string, 100> PasswordTable;
};

// Fills the three tables; each rotating table starts at a random entry drawn
// from a fresh seeding of the clock, so that games differ from the first
// level on.
void FillTextTables(TextTables& tables, platform::Generator& random);

// The caption at CaptionIndex; the index moves on, wrapping to 1.
std::string TakeButtonCaption(TextTables& tables);
// The message at MessageIndex; the index moves on, wrapping to 1.
std::string TakeCompletionMessage(TextTables& tables);

}  // namespace frontend

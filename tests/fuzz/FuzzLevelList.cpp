// The level list reader on arbitrary list bytes, in a game folder that holds
// the bundled levels: it numbers, in file order, the first hundred lines that
// are not empty and name something that exists, each kept as the text rules
// read it, and nothing else; a line read on the way that holds a zero byte
// makes the whole list no text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "frontend/logic/FatalSetUpError.h"
#include "frontend/logic/LevelList.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/support/LevelBuilder.h"

namespace {

constexpr const char* kListName = "fuzz.lst";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// What the list should give, by the rules read straight from the bytes;
// nothing when it is no text.
std::optional<std::vector<std::string>> AcceptedLines(const std::string& bytes) {
  std::vector<std::string> accepted;
  platform::TextLines text(bytes);
  while (!text.Eof() && accepted.size() < static_cast<std::size_t>(frontend::kMaxLevels)) {
    std::string line = text.ReadLine();
    if (frontend::HoldsZeroBytes(line)) return std::nullopt;
    if (!line.empty() && platform::EntryExists(line)) accepted.push_back(std::move(line));
  }
  return accepted;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::MakeArgumentsAbsolute(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::EnterGameFolder();
  testing_support::WriteFile(kListName, bytes);
  frontend::GameLevels levels;
  levels.LevelCount = 55;  // from an earlier list: the reader must start afresh
  const std::optional<std::vector<std::string>> expected = AcceptedLines(bytes);
  try {
    frontend::ReadLevelList(levels, kListName);
  } catch (const frontend::NotTextError&) {
    if (expected) Fail("a text list refused as no text");
    return 0;
  }
  if (!expected) Fail("a list with a zero byte taken as text");
  const std::vector<std::string>& accepted = *expected;
  if (levels.LevelCount < 0 || levels.LevelCount > frontend::kMaxLevels) Fail("LevelCount out of its table");
  if (static_cast<std::size_t>(levels.LevelCount) != accepted.size())
    Fail("LevelCount " + std::to_string(levels.LevelCount) + ", lines that name a level " +
         std::to_string(accepted.size()));
  for (int k = 1; k <= levels.LevelCount; ++k) {
    const std::string& name = levels.LevelList[k];
    if (name != accepted[static_cast<std::size_t>(k - 1)]) Fail("level " + std::to_string(k) + " is another line");
    if (name.empty() || name.size() > platform::kMaxLineLength) Fail("a name longer than a line, or empty");
  }
  return 0;
}

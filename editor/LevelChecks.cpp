#include "editor/LevelChecks.h"

#include <span>

#include "platform/IoError.h"
#include "platform/Random.h"
#include "rules/SilentEvents.h"
#include "tools/authoring/LevelWarnings.h"

namespace editor {

namespace {

std::span<const std::uint8_t> Bytes(const LevelDocument& level) {
  return {reinterpret_cast<const std::uint8_t*>(level.bytes.data()), level.bytes.size()};
}

// No second copy of the loader's rules: the level is loaded as the game loads
// it, and the warnings are those of the tool's check, of the level as loaded.
std::vector<LevelFinding> Findings(const LevelDocument& level) {
  rules::GameState state;
  rules::SilentEvents events;
  platform::ManualClock clock;
  platform::Generator random(clock);
  rules::Game game{state, events, random};
  try {
    rules::StartLevel(game, Bytes(level));
  } catch (const rules::LevelFileError& e) {
    LevelFinding f{.fault = true, .text = e.what()};
    if (InLevel({e.x(), e.y()})) f.cells.push_back({e.x(), e.y()});
    return {f};
  } catch (const std::exception& e) {
    return {LevelFinding{.fault = true, .text = platform::UserMessage(e)}};
  }
  std::vector<LevelFinding> findings;
  for (const authoring::LevelWarning& w : authoring::LevelWarnings(state)) {
    LevelFinding f{.fault = false, .text = w.text};
    f.cells.insert(f.cells.end(), w.cells.begin(), w.cells.end());
    findings.push_back(std::move(f));
  }
  return findings;
}

}  // namespace

CellCounts CountCells(const LevelDocument& level) {
  CellCounts counts{};
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      const std::uint8_t code = CellAt(level, x, y);
      if (code < kCellKinds) ++counts[code];
    }
  return counts;
}

std::vector<LevelFinding> CheckLevel(const LevelDocument& level) { return Findings(level); }

}  // namespace editor

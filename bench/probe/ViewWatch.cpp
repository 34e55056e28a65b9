/*
 * Copies the cell codes around the player out of the game state and counts where two such copies
 * differ, to be tallied against what each redraw painted.
 */
#include "bench/probe/ViewWatch.h"

#include <algorithm>
#include <cstddef>

namespace bench {

ViewCodes ViewAround(const rules::GameState& state) {
  ViewCodes codes{};
  std::size_t i = 0;
  // A player at (20, 15) gives columns 16 to 25 and rows 11 to 20.
  for (int col = 0; col < 10; ++col)
    for (int row = 0; row < 10; ++row) codes[i++] = state.Grid(state.PlayerX - 4 + col, state.PlayerY - 4 + row);
  return codes;
}

int ChangedPositions(const ViewCodes& drawn, const ViewCodes& now) {
  int changed = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) changed += drawn[i] != now[i];
  return changed;
}

void RedrawTally::Add(int changedPositions, int paintedPositions) {
  ++redraws;
  changed += changedPositions;
  painted += paintedPositions;
  mismatched += changedPositions != paintedPositions;
  if (changedPositions == 0) {
    ++still;
    stillThatPainted += paintedPositions != 0;
  }
  mostPainted = std::max(mostPainted, paintedPositions);
}

}  // namespace bench
